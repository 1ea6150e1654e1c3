// A customer's wish card shows the wanted name and how many are left; the
// longest names of every language must fit its box with the real fonts at
// the smallest size, or they would run over the bubble's edge.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "hidden_object/HOCustomer.h"
#include "hidden_object/rules/HOCustomerRules.h"

TEST(HOWishCard, EveryItemNameFitsTheWishBoxInEveryLanguage) {
    using namespace engine;
    if (!Fonts::Instance().Get(FontFace::Body, 17, false)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    TextLayoutSettings s;
    s.fontSize = 17;
    s.autoSize = true;
    s.minSize = HOCustomer::kWishTextMinSize;
    s.maxSize = 17;
    s.box = HOCustomer::kWishTextBox;
    s.alignH = TextAlignH::Center;
    int checked = 0;
    for (const std::string& language : Localization::SupportedLanguages()) {
        auto text = Resources::TryLoadText("Localization/hoitems/" + language + ".tsv");
        ASSERT_TRUE(text) << language;
        for (const auto& [key, name] : ParseTranslationTable(*text)) {
            const std::string wish = HOWishText::Single(name, 5);
            EXPECT_FALSE(LayoutText(wish, s, TtfTextMeasurer::Shared()).overflows) << language << " " << key << ": " << wish;
            ++checked;
        }
    }
    EXPECT_GT(checked, 700);
}
