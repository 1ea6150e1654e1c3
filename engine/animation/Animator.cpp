/*
 * Plays the clip of one current state and moves between states by parameter conditions. Setters
 * store every kind of parameter as a float in one map, and ConditionsMet reads them from there.
 * Each Advance moves the time, fires the events passed, writes the curves to their targets and
 * then takes at most one transition. Play enters a state, firing the events at its start and
 * applying its first pose at once. Event handlers may change the state in the middle of an
 * Advance, so the state name is checked again after events fire.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Guards the setters: a name the controller does not declare is logged and its value dropped, as
// is every name while there is no controller.
bool Animator::ParameterKnown(const std::string& name) const {
    if (controller && controller->parameters.count(name)) return true;
    Log::Warning("[Animator] Unknown parameter " + name + " on " + (gameObject() ? gameObject()->name : ""));
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (ParameterKnown(name)) values[name] = 1;
}
// Needs no check for a known name, since a stored 0 reads the same as a missing value.
void Animator::ResetTrigger(const std::string& name) { values[name] = 0; }
void Animator::SetBool(const std::string& name, bool v) {
    if (ParameterKnown(name)) values[name] = v ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int v) {
    if (ParameterKnown(name)) values[name] = float(v);
}
void Animator::SetFloat(const std::string& name, float v) {
    if (ParameterKnown(name)) values[name] = v;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = values.find(name);
    return it != values.end() && it->second != 0;
}
// Rounds to the nearest whole number, so a stored 2.6 reads as 3.
int Animator::GetInteger(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? 0 : int(std::lround(it->second));
}
float Animator::GetFloat(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? 0 : it->second;
}

// Time as a share of the clip length. It passes 1 once a clip that does not loop has ended, while
// a looping clip starts again from 0. Without a clip it is 0, so a transition with a positive exit
// time does not leave such a state.
float Animator::NormalizedTime() const {
    if (!controller) return 0;
    const AnimatorState* s = controller->FindState(state);
    if (!s || !s->clip || s->clip->length <= 0) return 0;
    return time / s->clip->length;
}

// Keeps a state already chosen through Play; the default is entered only when there is none.
void Animator::Start() {
    if (state.empty() && controller && !controller->defaultState.empty()) Play(controller->defaultState);
}

void Animator::Play(const std::string& name, float normalizedTime) {
    if (!controller || !controller->FindState(name)) {
        Log::Warning("[Animator] No state " + name);
        return;
    }
    state = name;
    const AnimatorState* s = controller->FindState(name);
    // A normalized time of 0.5 in a clip of 2 s starts at 1 s.
    time = s->clip ? normalizedTime * s->clip->length : 0;
    if (s->clip) {
        // Events at the very start fire on entering the state.
        FireEvents(*s->clip, time - 1e-6f, time);
        Apply(*s->clip, time);
    }
}

void Animator::Update() { Advance((useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed); }

// All conditions must hold, and an empty list counts as met, so a transition can depend on exit
// time alone. A parameter never set reads as 0 and so satisfies IfNot.
bool Animator::ConditionsMet(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        float v = GetFloat(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If: ok = v != 0; break;
            case AnimatorCondition::Mode::IfNot: ok = v == 0; break;
            case AnimatorCondition::Mode::Greater: ok = v > c.threshold; break;
            case AnimatorCondition::Mode::Less: ok = v < c.threshold; break;
            case AnimatorCondition::Mode::Equals: ok = v == c.threshold; break;
            case AnimatorCondition::Mode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// The window leaves out from and includes to, so an event on the border between two frames fires
// in the first of them and not again in the second.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (auto& e : clip.events) {
        if (e.time > from && e.time <= to) {
            Handle<GameObject> self(gameObject());
            gameObject()->SendMessage(e.function, e.argument, false);
            if (!self) return;
        }
    }
}

void Animator::Advance(float dt) {
    if (!controller) return;
    // Lets Advance work before Start has run by entering the default state here.
    if (state.empty()) Start();
    const AnimatorState* s = controller->FindState(state);
    if (!s) return;
    // A copy, because an event handler may call Play and overwrite state.
    std::string before = state;
    if (s->clip) {
        const AnimationClip& clip = *s->clip;
        float from = time;
        time += dt * s->speed;
        if (clip.loop && clip.length > 0) {
            // Each pass finishes one lap. With length 1, a step from 0.9 to 1.2 fires the events
            // in (0.9, 1], wraps to 0.2 and then fires those from 0 to 0.2. The start just below
            // zero lets events at time 0 fire on every lap.
            while (time > clip.length) {
                FireEvents(clip, from, clip.length);
                if (state != before) return;
                time -= clip.length;
                from = -1e-6f;
            }
        }
        // The end is capped at the clip length while time runs on, so a clip that has ended fires
        // nothing more.
        FireEvents(clip, from, std::min(time, clip.length));
        if (state != before) return;  // an event changed the state
        Apply(clip, clip.loop ? time : std::min(time, clip.length));
    }
    for (auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != state) continue;
        // A transition from any state does not restart the state it leads to; otherwise a
        // condition that stays true would enter it again every frame.
        if (t.to == state && t.from.empty()) continue;
        if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
        if (!ConditionsMet(t)) continue;
        // Triggers are used up by the transition they fire.
        for (auto& c : t.conditions)
            if (controller->parameters.count(c.parameter) &&
                controller->parameters.at(c.parameter) == AnimatorController::ParamType::Trigger)
                values[c.parameter] = 0;
        // Triggers are cleared before Play, so one set by an event at the start of the new state
        // is kept. The first matching transition in the list wins.
        Play(t.to);
        break;
    }
}

void Animator::Apply(const AnimationClip& clip, float t) {
    for (auto& curve : clip.curves) {
        GameObject* target = curve.path.empty() ? gameObject() : gameObject()->Find(curve.path);
        if (!target) continue;
        // A curve without keys writes 0.
        float v = SampleCurve(curve.keys, t, 0);
        Transform* tr = target->transform();
        auto* rt = target->rectTransform();
        switch (curve.property) {
            case AnimProperty::PositionX: tr->localPosition.x = v; break;
            case AnimProperty::PositionY: tr->localPosition.y = v; break;
            case AnimProperty::ScaleX: tr->localScale.x = v; break;
            case AnimProperty::ScaleY: tr->localScale.y = v; break;
            case AnimProperty::Rotation: tr->localRotation = v; break;
            case AnimProperty::AnchoredX: if (rt) rt->anchoredPosition.x = v; break;
            case AnimProperty::AnchoredY: if (rt) rt->anchoredPosition.y = v; break;
            // Values between keys are interpolated, so keys of 0 at 0 s and 1 at 1 s switch the
            // object on at 0.5 s.
            case AnimProperty::Active: target->SetActive(v >= 0.5f); break;
            case AnimProperty::Alpha:
                // A canvas group comes before a graphic, and a graphic before a sprite; only the
                // first one found is changed.
                if (auto* g = target->GetComponent<CanvasGroup>()) g->alpha = v;
                else if (auto* gr = target->GetComponent<Graphic>()) gr->color.a = v;
                else if (auto* sr = target->GetComponent<SpriteRenderer>()) sr->color.a = v;
                break;
            case AnimProperty::ColorR:
            case AnimProperty::ColorG:
            case AnimProperty::ColorB: {
                Color* c = nullptr;
                if (auto* gr = target->GetComponent<Graphic>()) c = &gr->color;
                else if (auto* sr = target->GetComponent<SpriteRenderer>()) c = &sr->color;
                if (!c) break;
                (curve.property == AnimProperty::ColorR ? c->r : curve.property == AnimProperty::ColorG ? c->g : c->b) = v;
                break;
            }
        }
    }
}

}  // namespace engine
