// A fighter that nothing harms only hunts, and so empties the screen as fast as anyone can. A lone
// craft that falls at once must still not leave the screen empty for long before the next wave:
// these stages once did, for three seconds or more, behind a carrier and a gunship.

#include <set>
#include <string>

#include "driver/campaign.h"

namespace {

TEST(CampaignLullTest, ALoneCraftShotDownAtOnceLeavesNoLongEmptyScreen) {
  const std::set<std::string> watched{"Stage_061", "StagePlane_104", "Stage_122"};
  CampaignOptions options;
  options.invulnerable = true;
  int flown = 0;
  for (const auto& [from, to] : {std::pair{61, 61}, std::pair{104, 104}, std::pair{122, 122}}) {
    options.from = from;
    options.to = to;
    for (const CampaignRun& run : CampaignRuns(options)) {
      if (!watched.contains(run.name)) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << run.name << " on difficulty " << run.difficulty);
      const CampaignResult result = FlyCampaignRun(run, options);
      EXPECT_EQ(result.outcome, "cleared");
      EXPECT_LT(result.emptySeconds, 2.5) << "from " << result.emptyFrom << " s";
      ++flown;
    }
  }
  EXPECT_EQ(flown, 9);
}

}  // namespace
