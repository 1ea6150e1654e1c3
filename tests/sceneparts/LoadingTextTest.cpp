// The loading caption: one per language, in capitals, accents included.
#include <gtest/gtest.h>

#include "flow/scene/LoadingText.h"
#include "flow/scene/TextCase.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTestFixture.h"

namespace {

class LoadingTextWorld : public CoreWorld {
protected:
    // The text as a screen template builds it: fields are set before the
    // object comes alive.
    engine::Text* MakeCaption(const std::string& defaultText) {
        engine::GameObject* o = engine::GameObject::Create("Loading Text", nullptr, true);
        o->SetActive(false);
        auto* text = o->AddComponent<engine::Text>("placeholder");
        o->AddComponent<LoadingText>()->defaultText = defaultText;
        o->SetActive(true);
        return text;
    }
};

TEST_F(LoadingTextWorld, EachLanguageGetsItsCaptionInCapitals) {
    const std::pair<LanguagesID, const char*> cases[] = {
        {LanguagesID::EN, "NOW LOADING..."},
        {LanguagesID::DE, "WIRD GELADEN ..."},
        {LanguagesID::ES, "CARGANDO..."},
        {LanguagesID::FR, "CHARGEMENT EN COURS..."},
        {LanguagesID::IT, "CARICANDO..."},
        {LanguagesID::NL, "LADEN..."},
        {LanguagesID::PT, "CARREGANDO..."},
        {static_cast<LanguagesID>(42), "CHARGEMENT ÉTÉ ÇA"},  // a value from a newer build
    };
    SaveManager::Init(nullptr);
    for (const auto& [language, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        SaveManager::playerData()->currentLanguage = language;
        EXPECT_EQ(MakeCaption("Chargement été ça")->text, expected);
    }
}

TEST_F(LoadingTextWorld, AnObjectWithoutATextIsReportedNotCrashed) {
    engine::LogCapture capture;
    engine::GameObject::Create("Bare")->AddComponent<LoadingText>();
    EXPECT_TRUE(capture.Contains("[LoadingText] No text on Bare"));
}

TEST(ToUpperText, AccentedLettersOfTheGamesLanguagesAreCapitalised) {
    const std::pair<const char*, const char*> cases[] = {
        {"ç é è ê ë à â î ï ô û ù ü ÿ œ æ", "Ç É È Ê Ë À Â Î Ï Ô Û Ù Ü Ÿ Œ Æ"},
        {"ñ á í ó ú", "Ñ Á Í Ó Ú"},
        {"ã õ", "Ã Õ"},
        {"ä ö straße", "Ä Ö STRASSE"},
        {"ĳ ł ń ž", "Ĳ Ł Ń Ž"},
        {"ÉTÉ déjà", "ÉTÉ DÉJÀ"},
        {"a÷b × µ", "A÷B × µ"},      // signs and letters without a capital stay
        {"日本 ok €", "日本 OK €"},   // three-byte characters pass through
        {"bad \xC3 \xFF end", "BAD \xC3 \xFF END"},  // broken bytes are kept, not dropped
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(ToUpperText(in), expected) << in;
}

}  // namespace
