#pragma once
// An animator of named states. Each state plays a clip of keyframed
// properties on the object and its children; parameters (trigger, bool, int,
// float) drive transitions between states; clip events call a message on the
// animator's object at their time ("OnAnimationEnd" and the like).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimProperty {
    PositionX, PositionY, ScaleX, ScaleY, Rotation,  // the transform (local)
    AnchoredX, AnchoredY,                             // a rect transform
    Alpha,                                            // canvas group, graphic or sprite alpha
    ColorR, ColorG, ColorB,                           // graphic or sprite colour
    Active,                                           // >= 0.5 active
};

struct ClipCurve {
    std::string path;  // child path from the animator's object; "" the object itself
    AnimProperty property = AnimProperty::PositionX;
    std::vector<Keyframe> keys;
};

struct ClipEvent {
    float time = 0;
    std::string function;  // message sent to the animator's object
    std::string argument;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // "" any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
};

struct AnimatorController {
    enum class ParamType { Trigger, Bool, Int, Float };
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;
    std::map<std::string, ParamType> parameters;
    const AnimatorState* FindState(const std::string& name) const;
};

class Animator : public ComponentOf<Animator> {
public:
    static constexpr const char* kTypeName = "Animator";
    std::shared_ptr<const AnimatorController> controller;
    bool useUnscaledTime = false;
    float speed = 1;

    void Play(const std::string& state, float normalizedTime = 0);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    const std::string& CurrentStateName() const { return state; }
    bool IsInState(const std::string& name) const { return state == name; }
    float NormalizedTime() const;

    void Start() override;
    void Update() override;
    // Advances by dt seconds: events, curves, then transitions.
    void Advance(float dt);

    Animator() = default;
    Animator(const Animator& o)
        : ComponentOf<Animator>(o), controller(o.controller), useUnscaledTime(o.useUnscaledTime), speed(o.speed) {}

private:
    bool ParameterKnown(const std::string& name) const;
    bool ConditionsMet(const AnimatorTransition& t) const;
    void Apply(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to);
    std::string state;
    float time = 0;
    std::map<std::string, float> values;
};

}  // namespace engine
