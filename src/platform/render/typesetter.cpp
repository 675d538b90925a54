#include "platform/render/typesetter.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/render/rich_text.h"
#include "platform/render/word_breaks.h"

namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;

constexpr Color kOutlineColor{0.03f, 0.06f, 0.14f};

// A text may stand out of its box by this much, in canvas units.
constexpr float kSlack = 2;

// Lines are as tall as the type needs, whichever font a character comes from.
constexpr double kLineHeight = 1.18;

const char* FamiliesFor(std::string_view language) {
  if (language == "ko") {
    return "Play,Noto Sans CJK KR";
  }
  if (language == "zh-CN") {
    return "Play,Noto Sans CJK SC";
  }
  return language == "zh-TW" ? "Play,Noto Sans CJK TC" : "Play,Noto Sans CJK JP";
}

int ToPango(double length) {
  return static_cast<int>(length * PANGO_SCALE);
}

void Insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

// Pairs of byte offsets: no line may break inside one.
using Unbroken = std::vector<std::pair<std::size_t, std::size_t>>;

// Where each word written between spaces begins and ends, paragraph by paragraph.
std::vector<Unbroken> SpacedWords(const std::string& text) {
  std::vector<Unbroken> paragraphs(1);
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \r\n", begin), text.size());
    if (end > begin) {
      paragraphs.back().emplace_back(begin, end);
    }
    if (end < text.size() && text[end] == '\n') {
      paragraphs.emplace_back();
    }
    begin = end + 1;
  }
  return paragraphs;
}

// The words of Chinese and Japanese, which the type may otherwise break between any two signs;
// in Japanese each with its kana ending.
std::vector<Unbroken> DictionaryWords(const std::string& text, std::string_view language) {
  std::vector<Unbroken> paragraphs(1);
  for (const WordSpan& span : PhrasesOf(text, language)) {
    if (span.isWord) {
      paragraphs.back().emplace_back(span.begin, span.end);
    } else if (text.find('\n', span.begin) < span.end) {
      paragraphs.emplace_back();
    }
  }
  return paragraphs;
}

// Words are kept whole: Korean may break between any two syllables and Chinese and Japanese
// between any two signs, but each reads better with its words unbroken.
struct KeptTogether {
  Unbroken words;
  // A wrapped paragraph of three words or more ends on its last two together, so that no word is
  // left alone on its last line; in Chinese and Japanese a word of one sign goes with the word
  // before it. Only where the two fit on a line.
  Unbroken lastPairs;

  KeptTogether() = default;
  KeptTogether(const std::string& text, std::string_view language, bool wraps) {
    const bool dictionary = WritesWithoutSpaces(language);
    for (const Unbroken& paragraph :
         dictionary ? DictionaryWords(text, language) : SpacedWords(text)) {
      if (dictionary || language == "ko") {
        words.insert(words.end(), paragraph.begin(), paragraph.end());
      }
      if (!wraps || paragraph.size() < 2) {
        continue;
      }
      const auto [lastBegin, lastEnd] = paragraph.back();
      const bool widow =
          dictionary ? LettersIn(std::string_view(text).substr(lastBegin, lastEnd - lastBegin)) <= 1
                     : paragraph.size() >= 3;
      if (widow) {
        lastPairs.emplace_back(paragraph[paragraph.size() - 2].first, lastEnd);
      }
    }
  }
};

// Stamping the filled text all round is several times faster than stroking it.
void StampOutline(cairo_t* cairo, cairo_surface_t* text, double width) {
  constexpr int kStamps = 12;
  cairo_set_source_rgb(cairo, kOutlineColor.r, kOutlineColor.g, kOutlineColor.b);
  for (int stamp = 0; stamp < kStamps; ++stamp) {
    const Vec2 offset = DirectionOf(360.0f * static_cast<float>(stamp) / kStamps);
    cairo_mask_surface(cairo, text, std::round(offset.x * width), std::round(offset.y * width));
  }
  cairo_mask_surface(cairo, text, 0, std::round(width * 1.7));
}

}  // namespace

struct Typesetter::Press {
  Owned<PangoContext, g_object_unref> context{
      pango_font_map_create_context(pango_cairo_font_map_get_default())};
  Owned<PangoLayout, g_object_unref> layout{pango_layout_new(context.get())};

  Press() {
    // Unhinted metrics, so that a text breaks in the same places at every window size.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
  }

  // What the last text set keeps together, since shrinking a text sets it several times.
  struct Kept {
    std::string text;
    std::string language;
    bool wraps = false;
    KeptTogether spans;
  };
  mutable Kept kept;

  // Lays the block out in canvas units with its type at `share` of the full size; if asked, cut
  // short with an ellipsis where it would pass the box's width.
  PangoRectangle Set(const TextBlock& block, const std::string& language, float share,
                     bool ellipsized = false) const {
    const RichText text = block.literal ? RichText{block.text} : RichText::Parse(block.text);
    const Owned<char, g_free> valid(g_utf8_make_valid(text.plain.c_str(), -1));
    const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    const auto setSize = [&](double size, std::size_t begin, std::size_t end) {
      // Whole sizes only: each new size costs a font lookup.
      Insert(list.get(), pango_attr_size_new_absolute(ToPango(std::round(size))), begin, end);
      Insert(list.get(), pango_attr_line_height_new_absolute(ToPango(size * kLineHeight)), begin,
             end);
    };
    pango_attr_list_insert(list.get(), pango_attr_family_new(FamiliesFor(language)));
    pango_attr_list_insert(list.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_attr_list_insert(list.get(),
                           pango_attr_language_new(pango_language_from_string(language.c_str())));
    setSize(block.fontSize * share, 0, G_MAXUINT);
    for (const RichText::Span& span : text.spans) {
      if (span.size) {
        setSize(*span.size / block.nominalSize * block.fontSize * share, span.begin, span.end);
      }
      if (span.color) {
        const glm::u16vec3 channels(Vec3(span.color->r, span.color->g, span.color->b) * 65535.0f);
        Insert(list.get(), pango_attr_foreground_new(channels.r, channels.g, channels.b),
               span.begin, span.end);
      }
    }
    const bool wraps = block.wrap && block.box.x > 0;
    if (kept.text != text.plain || kept.language != language || kept.wraps != wraps) {
      kept = {text.plain, language, wraps, KeptTogether(text.plain, language, wraps)};
    }
    for (const auto& [begin, end] : kept.spans.words) {
      Insert(list.get(), pango_attr_allow_breaks_new(FALSE), begin, end);
    }
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(block.align));
    pango_layout_set_ellipsize(layout.get(),
                               ellipsized ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    const bool cut = ellipsized && block.box.x > 0;
    pango_layout_set_width(layout.get(), wraps || cut ? ToPango(block.box.x) : -1);
    PangoRectangle extent{};
    if (!kept.spans.lastPairs.empty()) {
      const Owned<PangoAttrList, pango_attr_list_unref> paired(pango_attr_list_copy(list.get()));
      for (const auto& [begin, end] : kept.spans.lastPairs) {
        Insert(paired.get(), pango_attr_allow_breaks_new(FALSE), begin, end);
      }
      pango_layout_set_attributes(layout.get(), paired.get());
      pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);
      if (extent.width <= block.box.x + kSlack) {
        return extent;
      }
    }
    pango_layout_set_attributes(layout.get(), list.get());
    pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);
    return extent;
  }
};

Typesetter::Typesetter()
    : fontReader_([] {
        // A font map of its own: the fonts' configuration, caches and files are shared by the
        // whole process, so the game's own font map finds them read.
        const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
        const Owned<PangoContext, g_object_unref> context(
            pango_font_map_create_context(fonts.get()));
        const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
        // The families of most languages; the others share their configuration and caches.
        const Owned<PangoFontDescription, pango_font_description_free> font(
            pango_font_description_from_string(FamiliesFor("en")));
        pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font.get(), ToPango(56));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), "Orvalis 0123 \xe3\x81\x82\xe4\xb8\x80", -1);
        PangoRectangle extent{};
        pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);
      }) {}
Typesetter::~Typesetter() = default;

void Typesetter::SetLanguage(std::string_view language) {
  language_ = language;
}

Typesetter::Press& Typesetter::Started() {
  if (!press_) {
    press_ = std::make_unique<Press>();
  }
  return *press_;
}

Typesetter::Fit Typesetter::Measure(const TextBlock& block) {
  constexpr float kShrinkStep = 0.93f;
  Fit fit;
  while (true) {
    const PangoRectangle extent = Started().Set(block, language_, fit.share);
    const Vec2 size = Vec2(extent.width, extent.height) - kSlack;
    fit.overflows =
        (block.box.x > 0 && size.x > block.box.x) || (block.box.y > 0 && size.y > block.box.y);
    if (!fit.overflows || fit.share * kShrinkStep < kSmallestShare) {
      break;
    }
    fit.share *= kShrinkStep;
  }
  // A name from outside may be of any length: what does not fit at the smallest type is cut.
  if (fit.overflows && block.literal && !block.wrap && block.box.x > 0) {
    const PangoRectangle extent = Started().Set(block, language_, fit.share, true);
    fit.overflows = block.box.y > 0 && extent.height - kSlack > block.box.y;
  }
  fit.missesGlyphs = pango_layout_get_unknown_glyphs_count(Started().layout.get()) > 0;
  return fit;
}

Typesetter::Setting Typesetter::Lines(const TextBlock& block) {
  Measure(block);
  PangoLayout* layout = Started().layout.get();
  Setting setting{.plain = pango_layout_get_text(layout)};
  for (GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr; line = line->next) {
    const auto* set = static_cast<const PangoLayoutLine*>(line->data);
    const auto begin = static_cast<std::size_t>(set->start_index);
    setting.lines.push_back(
        {begin, begin + static_cast<std::size_t>(set->length), set->is_paragraph_start == 0});
  }
  return setting;
}

Bitmap Typesetter::Draw(const TextBlock& block, float pixelsPerUnit) {
  Measure(block);
  PangoLayout* layout = Started().layout.get();
  PangoRectangle extent{};
  pango_layout_get_pixel_extents(layout, nullptr, &extent);
  const float margin = MarginOf(block);
  const glm::ivec2 size(glm::ceil(
      glm::min(Vec2(extent.width, extent.height) + 2 * margin, Vec2(4096)) * pixelsPerUnit));

  const Surface letters(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
  const Cairo pen(cairo_create(letters.get()));
  cairo_scale(pen.get(), pixelsPerUnit, pixelsPerUnit);
  cairo_move_to(pen.get(), margin - static_cast<float>(extent.x),
                margin - static_cast<float>(extent.y));
  cairo_set_source_rgb(pen.get(), block.color.r, block.color.g, block.color.b);
  pango_cairo_show_layout(pen.get(), layout);

  Bitmap bitmap(size.x, size.y);
  const Surface target(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4));
  const Cairo brush(cairo_create(target.get()));
  if (block.outline > 0) {
    StampOutline(brush.get(), letters.get(), std::max(block.outline * pixelsPerUnit, 1.0f));
  }
  cairo_set_source_surface(brush.get(), letters.get(), 0, 0);
  cairo_paint(brush.get());
  cairo_surface_flush(target.get());
  return bitmap;
}
