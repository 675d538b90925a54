// Objects, handles and the life cycle of components.

#include <gmock/gmock.h>

#include "driver/simulation.h"
#include "platform/platform.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each step of its life into a shared journal.
class Journal : public Component {
 public:
  // Set before the first journal is made, since one on an active object writes at once.
  static inline std::vector<std::string>* entries = nullptr;
  // Still empty during the create and enable steps of a journal added to an active object, because
  // AddJournal sets it after Add returns.
  std::string label;

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

 private:
  void Note(const char* step) { entries->push_back(label + step); }
};

class LifeCycleTest : public testing::Test {
 protected:
  // The journal's list is in place before the engine starts, since Note writes through the pointer
  // without checking it.
  LifeCycleTest() {
    Journal::entries = &entries;
    game.StartEngine();
  }

  Object& Root() { return game.Game().scene.Root(); }

  Journal* AddJournal(Object& object, std::string label = "") {
    auto* journal = object.Add<Journal>();
    journal->label = std::move(label);
    return journal;
  }

  // Before the game, which writes into it as it shuts down.
  std::vector<std::string> entries;
  Simulation game;
};

TEST_F(LifeCycleTest, ComponentsAreCreatedInsideActivationAndStartAtTheHeadOfTheNextFrame) {
  Object* object = Root().AddChild("craft");
  // Hidden first, so that adding the journal does not create it yet; Show then creates and enables
  // it at once, without waiting for a frame.
  object->Hide();
  AddJournal(*object);
  EXPECT_THAT(entries, IsEmpty());

  object->Show();
  EXPECT_THAT(entries, ElementsAre("create", "enable"));

  game.Step();
  game.Step();
  // The first frame gives both start and update, the second only update.
  EXPECT_THAT(entries, ElementsAre("create", "enable", "start", "update", "update"));

  entries.clear();
  object->Hide();
  object->Show();
  game.Step();
  EXPECT_THAT(entries, ElementsAre("disable", "enable", "update")) << "created and started once";

  entries.clear();
  Destroy(object);
  EXPECT_THAT(entries, IsEmpty()) << "destruction waits for the end of the frame";
  game.Step();
  // The object marked for destruction still gets its update in this frame, and is disabled and
  // destroyed when the frame ends.
  EXPECT_THAT(entries, ElementsAre("update", "disable", "destroy"));
}

TEST_F(LifeCycleTest, AComponentDisabledAtFirstStartsWhenItIsEnabled) {
  Object* object = Root().AddChild("craft");
  Journal* journal = AddJournal(*object);
  journal->SetEnabled(false);
  // Three frames pass while it is disabled. The start that appears after enabling shows that it
  // was put off, not lost.
  game.Step(3);
  entries.clear();

  journal->SetEnabled(true);
  game.Step();
  EXPECT_THAT(entries, ElementsAre("enable", "start", "update"));
}

TEST_F(LifeCycleTest, ActivityFollowsTheAncestors) {
  Object* parent = Root().AddChild("wing");
  Object* child = parent->AddChild("gun");
  AddJournal(*child);
  entries.clear();

  parent->Hide();
  EXPECT_FALSE(child->IsActive());
  EXPECT_TRUE(child->IsActiveSelf());
  // The child is now hidden in its own right too, so showing the parent alone does not bring it
  // back.
  child->Hide();
  parent->Show();
  EXPECT_FALSE(child->IsActive());
  child->Show();
  EXPECT_TRUE(child->IsActive());
  // Five things were checked or changed but activity itself switched only twice: off with the
  // parent, and on once both were shown. Hiding a child that was already inactive writes nothing.
  EXPECT_THAT(entries, ElementsAre("disable", "enable"));
}

TEST_F(LifeCycleTest, HandlesReadEmptyOnceDestroyedButNotWhenInactive) {
  Object* object = Root().AddChild("target");
  Journal* journal = AddJournal(*object);
  Ref<Object> handle = object;
  Ref<Journal> component = journal;

  object->Hide();
  EXPECT_EQ(handle.Get(), object);
  EXPECT_EQ(component.Get(), journal);

  Destroy(object);
  // Destroy only marks the object, so code running later in the same frame can still reach it
  // through a handle.
  EXPECT_EQ(handle.Get(), object) << "still there until the frame ends";
  game.Step();
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(component.Get(), nullptr);

  // By now the handle is empty; destroying through it, or destroying null, must do nothing.
  Destroy(handle);
  Destroy(nullptr);
  game.Step();
}

TEST_F(LifeCycleTest, DestroyingAParentTakesItsChildrenAndDestroyingTwiceIsHarmless) {
  Object* parent = Root().AddChild("wing");
  Ref<Object> child = parent->AddChild("gun");
  // Hidden while the journal is added, so that the label is set before the child's first step is
  // written.
  child->Hide();
  AddJournal(*child, "gun ");
  child->Show();
  entries.clear();
  Destroy(parent);
  Destroy(parent);
  game.Step();
  EXPECT_EQ(child.Get(), nullptr);
  // The child was shown but had not yet started, so this one frame holds its start, its update and
  // its end. The second Destroy adds no second "destroy".
  EXPECT_THAT(entries, ElementsAre("gun start", "gun update", "gun disable", "gun destroy"));
}

TEST_F(LifeCycleTest, PauseAndResumeAreAnnouncedOnceEach) {
  AddJournal(*Root().AddChild("listener"));
  game.Step();
  entries.clear();

  game.Game().SetPaused(true);
  game.Game().SetPaused(true);
  game.Game().SetPaused(false);
  // The repeated pause is not announced again, and both calls arrive at once, with no frame in
  // between.
  EXPECT_THAT(entries, ElementsAre("pause", "resume"));
}

TEST_F(LifeCycleTest, TagsAreFoundOnActiveObjectsOnly) {
  const Tag tag{"Enemy"};
  Object* first = Root().AddChild("first");
  Object* second = Root().AddChild("second");
  Object* hidden = Root().AddChild("hidden");
  for (Object* object : {first, second, hidden}) {
    object->tag = tag;
  }
  hidden->Hide();
  const std::vector<Ref<Object>> found = FindWithTag(tag);
  // Asserted, not just expected, because the lines below index into the result. Objects come back
  // in the order they were added.
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].Get(), first);
  EXPECT_EQ(found[1].Get(), second);
}

TEST(RandomTest, TheSameSeedGivesTheSameGame) {
  // Makes a fresh game for each call, since the seed is given to the Simulation and the numbers
  // are then drawn from Random without naming a game.
  const auto draw = [](std::uint32_t seed) {
    Simulation game(seed);
    game.StartEngine();
    std::vector<float> numbers;
    numbers.reserve(8);
    for (int index = 0; index < 8; ++index) {
      numbers.push_back(Random::Float(0, 1));
    }
    return numbers;
  };
  EXPECT_EQ(draw(7), draw(7));
  // Guards against a generator that ignores its seed, which would pass the check above.
  EXPECT_NE(draw(7), draw(8));
}

}  // namespace
