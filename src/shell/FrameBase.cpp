/*
 * Carries a frame through its life: OnInit stores the root, OnEnter and OnLeave switch the node
 * and the active flag, and detach has the root close the frame by name. SlideInOut moves the node
 * with a tween, and m_SlideActing stays set until 0.4 s of game time after the move.
 */
#include "shell/FrameBase.h"

#include "engine/Engine.h"
#include "shell/RootBase.h"

namespace vantor {
namespace {

constexpr Vec2 offScreen{2000, 0};
constexpr Seconds slideTime = 0.2s;
constexpr Seconds restAfterSlide = 0.4s;

}  // namespace

void FrameBase::OnInit(RootBase& root) {
    m_Root = &root;
    m_Active = false;
    m_SlideIn = false;
}

void FrameBase::OnEnter() {
    m_Active = true;
    node().setActive(true);
    m_EnterTime = clock().now();
}

void FrameBase::OnLeave() {
    m_Active = false;
    m_SlideIn = false;
    node().setActive(false);
}

void FrameBase::Escape() {
    // A dialog entered at game time 5.0 ignores the key while the clock still reads 5.0, so the
    // press that opened it cannot close it too.
    if (m_Type == FRAME_TYPE::Modal && clock().now() > m_EnterTime) detach();
}

void FrameBase::SlideInOut(bool in) {
    if (in == m_SlideIn) return;
    m_SlideIn = in;
    m_SlideActing = true;
    // A frame comes in from x = -2000 and leaves towards x = 2000, so it crosses the screen in one
    // direction.
    if (in) node().setPosition(-offScreen);
    engine().tweens().moveTo(node(), in ? Vec2{} : offScreen,
                             {.duration = slideTime, .onComplete = [this] { start(finishSlide()); }});
}

Routine FrameBase::finishSlide() {
    co_await gameTime(restAfterSlide);
    m_SlideActing = false;
}

void FrameBase::detach() {
    m_Root->DetachFrame(m_Name);
}

bool FrameBase::wasBackKeyPressed() const {
    return input().wasPressed(Key::Escape) && !m_Root->m_activatedModal;
}

}  // namespace vantor
