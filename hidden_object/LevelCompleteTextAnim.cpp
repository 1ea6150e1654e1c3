/*
 * Plays a results tally on a window's texts. StartAnimation records where each text rests and how
 * opaque it is, Update steps the timeline with unscaled time, and Show writes the timeline's state
 * onto the texts. While a line counts, SendCoin also launches small coins towards it. A tally that
 * runs out ends in Update and one that is cut short ends in ForceStopAnim; both raise the
 * completion through TakeCompletion. The texts must be in lineTexts before StartAnimation, because
 * homes and baseAlpha are filled from it index by index.
 */
#include "hidden_object/LevelCompleteTextAnim.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/Utilities.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hidden_object/rules/HOFlightPath.h"
#include "ui/dialogs/DialogKit.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {
// UI objects are placed by their anchored position (the layout rewrites
// their local position every frame); anything else by its local position.
Vector2 PlaceOf(const engine::Transform& t) {
    if (const auto* r = dynamic_cast<const engine::RectTransform*>(&t)) return r->anchoredPosition;
    return t.localPosition.XY();
}
// Writes the same position PlaceOf reads, so a place that was read can be put back unchanged. A
// plain transform keeps its own z.
void Place(engine::Transform& t, Vector2 at) {
    if (auto* r = dynamic_cast<engine::RectTransform*>(&t)) {
        r->anchoredPosition = at;
        r->UpdateLocalPosition();
    } else {
        t.localPosition = {at.x, at.y, t.localPosition.z};
    }
}
}  // namespace

void LevelCompleteTextAnim::StartAnimation(std::vector<std::string> textArr, std::vector<int> waitLines,
                                           std::map<int, std::pair<double, double>> fromTo) {
    data = std::move(textArr);
    idxLineForWait = std::move(waitLines);
    fromToValue = std::move(fromTo);
    homes.clear();
    baseAlpha.clear();
    // Read before Show moves or fades anything, since later frames are worked out from these
    // values. A missing text still gets an entry, so index i means the same line in all three
    // lists.
    for (const auto& h : lineTexts) {
        engine::Text* t = h.Get();
        homes.push_back(t ? PlaceOf(*t->transform()) : Vector2{});
        baseAlpha.push_back(t ? t->color.a : 1);
    }
    // The shorter list decides: four texts and three strings play three lines, and the fourth text
    // is left alone by Show.
    const int n = int(std::min(lineTexts.size(), data.size()));
    timeline.Start(n, std::set<int>(idxLineForWait.begin(), idxLineForWait.end()), fromToValue);
    coinClock = 0;
    // Drawn at once, so the texts don't keep their old content until the next Update.
    Show();
}

std::string LevelCompleteTextAnim::LineText(int i) const {
    if (i < 0 || i >= int(data.size())) return {};
    // The LineCount test has to come first: there can be more strings than texts, and such an
    // extra index has no timeline line to ask about.
    if (i >= timeline.LineCount() || !timeline.IsCountLine(i)) return data[std::size_t(i)];
    // The running value is fractional while it counts; 12.6 is shown as 13.
    const long long whole = std::llround(timeline.Line(i).value);
    return data[std::size_t(i)] + Utilities::GetIcon("money") + Utilities::AddCommas(int(whole));
}

void LevelCompleteTextAnim::Show() {
    for (int i = 0; i < timeline.LineCount(); ++i) {
        engine::Text* t = lineTexts[std::size_t(i)].Get();
        if (!t) continue;
        const HOTallyTimeline::LineState& l = timeline.Line(i);
        // Lines not reached yet stay blank, so the layout never jumps.
        t->SetText(l.started ? LineText(i) : std::string());
        // Scaled from the recorded alpha, so a text that rests at 0.8 is drawn at 0.4 when half
        // revealed.
        t->color.a = baseAlpha[std::size_t(i)] * l.reveal;
        // A positive offset puts the line below its home. Starting from the home each time keeps
        // the offsets from adding up over the frames.
        Place(*t->transform(), homes[std::size_t(i)] - Vector2{0, timeline.RiseOffset(i)});
    }
}

void LevelCompleteTextAnim::Update() {
    if (!timeline.Running()) return;
    // The results window holds the game's time; the tally runs on.
    const float dt = engine::Time::unscaledDeltaTime;
    timeline.Step(dt, [](const char* sound) { engine::SoundManager::Instance().PlaySound(sound); });
    for (int i = 0; i < timeline.LineCount(); ++i)
        if (timeline.Line(i).counting) {
            coinClock += dt;
            // A slow frame sends several coins: with 0.01 on the clock and a frame of 0.25
            // seconds, three coins leave and 0.02 is carried over.
            while (coinClock >= kCoinEvery) {
                coinClock -= kCoinEvery;
                SendCoin(i);
            }
        }
    Show();
    // Raised after Show, so listeners find the final texts in place.
    if (timeline.TakeCompletion()) LevelCompleteAnimationCompleted.Raise();
}

void LevelCompleteTextAnim::SendCoin(int line) {
    // Coins that have landed are destroyed by their tween and leave dead handles behind. Dropping
    // those first makes the limit count only coins still in flight.
    coins.erase(std::remove_if(coins.begin(), coins.end(), [](const auto& h) { return !h.Get(); }), coins.end());
    if (int(coins.size()) >= kMaxCoins) return;
    engine::Text* t = lineTexts[std::size_t(line)].Get();
    if (!t) return;
    GameObject* coin = DialogKit::UiObject("Tally Coin", gameObject(), {26, 26}, coinsFrom);
    coin->AddComponent<engine::Image>(engine::Sprite("money"))->preserveAspect = true;
    coins.push_back(coin);
    // Into the tally object's space: the line's text may sit in a box of its own.
    const Vector3 world = t->transform()->position();
    const Vector3 target = transform()->InverseTransformPoint(world);
    engine::Random& random = engine::Random::Shared();
    // A window is drawn in pixels: the curve swings out by 60 of them.
    const HOFlightPath path = HOFlightPath::Make(coinsFrom, {target.x, target.y}, random.Range(0, 2) ? 1 : -1,
                                                 random.Range(0, 2) ? 1 : -1, 60);
    std::vector<Vector3> waypoints;
    for (const Vector2& p : path.points) waypoints.push_back({p.x, p.y, 0});
    engine::Transform* ct = coin->transform();
    // The landing callback holds a handle because ForceStopAnim may have destroyed the coin
    // already.
    engine::Handle<GameObject> hc = coin;
    engine::Tweens::Path([ct] { const Vector2 p = PlaceOf(*ct); return Vector3{p.x, p.y, 0}; },
                         [ct](Vector3 v) { Place(*ct, v.XY()); }, waypoints,
                         random.Range(0.1f, 0.5f))
        .SetTarget(coin)
        .SetUpdate(true)
        .OnComplete([hc] {
            if (GameObject* g = hc.Get()) GameObject::Destroy(g);
        });
}

void LevelCompleteTextAnim::ForceStopAnim() {
    // Makes a repeated call harmless: once the tally has ended, OnDisable comes through here
    // without raising the completion again.
    if (!timeline.Running()) return;
    timeline.Complete();
    Show();
    for (auto& h : coins)
        if (GameObject* g = h.Get()) GameObject::Destroy(g);
    coins.clear();
    if (timeline.TakeCompletion()) LevelCompleteAnimationCompleted.Raise();
}

// Coins already in flight are not removed here, and the texts keep what Show last wrote.
void LevelCompleteTextAnim::StopAnim() { timeline.Kill(); }

// A window that is put away (another opens over it) must not come back with
// half-counted numbers: the tally ends on its final texts.
void LevelCompleteTextAnim::OnDisable() { ForceStopAnim(); }
