#pragma once
// A drag list of a fixed number of slots sliding along a curved track: the
// slots wrap from one end to the other, shrink towards the ends and settle
// with the nearest slot centred. Plain rules: the owner feeds it touches,
// wheel steps and frames, and draws each slot at its position and scale with
// the picture SlotContent names (none: the slot shows nothing).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class ScrollContainer;

class ScrollItem {
public:
    int id = 0;
    int content_id = -1;
    engine::Vector2 position;
    engine::Vector2 startPosition;
    engine::Vector2 scale{1, 1};

    bool IsSliding() const { return framesLeft > 0; }

private:
    friend class ScrollContainer;
    float step = 0;
    float remaining = 0;
    int framesLeft = 0;
    bool alignWhenDone = false;
};

class ScrollContainer {
public:
    enum class Direction { VERTICAL = 0, HORIZONTAL = 1 };

    static constexpr int kSlidingFrames = 35;
    // Slots closer than this to an end count as having reached it.
    static constexpr float kEdge = 5;

    Direction direction = Direction::VERTICAL;
    float unitPos = 100;
    int slidingFrames = kSlidingFrames;
    float slidingFactor = 0.2f;
    engine::Vector2 canvasMaxPos;
    float lowerBoundPos = 0, upperBoundPos = 0;
    int firstIdx = 0, lastIdx = 0;
    int firstItem = -1, lastItem = -1;  // slot ids, -1 for none
    int numofSlideFrames = 0;
    bool isScrolling = false, isClicking = false;
    std::vector<ScrollItem> scrollItems;
    std::vector<std::string> data;  // the pictures
    // Where the open category's variant in use sits among its variants; what
    // resetToPosition(-1) centres. Filled by the scene that carries the list.
    std::function<int()> selectedVariantPosition;

    // Slots at the given start positions (child order), inside a container
    // of that size; slides every slot one unit back as the list appears.
    void Start(engine::Vector2 containerSize, const std::vector<engine::Vector2>& slotStarts);
    // One frame of every slot's slide.
    void Update();

    void TouchBegan(engine::Vector2 position);
    void TouchMoved(engine::Vector2 position);
    void TouchEnded();
    // +1 wheel up, -1 wheel down; ignored unless the pointer is over the
    // list and no touch is down.
    void Wheel(int direction, bool pointerOver);
    void onUpButtonClick();
    void onDownButtonClick();
    bool UpButtonShown() const;
    bool DownButtonShown() const;

    void resetToPosition(int index);
    void moveToCenter(const ScrollItem& item);

    // The data index a slot shows, none for an index outside the data.
    std::optional<int> SlotContent(const ScrollItem& item) const;
    // The move that centres the slot nearest the middle, kept until a slot moves.
    float AlignmentDistance();

    // Slot starts spaced one unit apart along the axis, centred on 0.
    static std::vector<engine::Vector2> CenteredStarts(int count, float unit, Direction direction);

private:
    float Axis(const ScrollItem& item) const;
    void MoveItem(ScrollItem& item, float delta);
    void Place(ScrollItem& item, float axis);
    void Slide(ScrollItem& item, float distance, int frames, bool align);
    void MoveUnits(float units, bool upRight, int frames, bool align);
    int SlotShowing(int content) const;

    std::optional<float> alignment;
    float lastTouch = 0;
    float lastStep = 0;
};
