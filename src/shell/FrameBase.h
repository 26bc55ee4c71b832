#pragma once

#include <any>

#include "shell/FrameName.h"
#include "shell/GameComponent.h"

namespace vantor {

/// A screen or a dialog. Derive from `MainFrame` or `ModalFrame`; the root of its template has a `Panel`.
class FrameBase : public GameComponent {
public:
    /// Once, when the root first attaches the frame. By then it is awake, if its template is active.
    virtual void OnInit(RootBase& root);
    /// Shows the node.
    virtual void OnEnter();
    /// Hides the node, which ends its routines.
    virtual void OnLeave();
    virtual void SetData(const std::any& /*data*/) {}
    virtual void SetData(const std::any& /*data1*/, const std::any& /*data2*/) {}
    /// The back key over the topmost dialog: closes it, once game time has passed since its entry.
    virtual void Escape();
    virtual void SlideInOut(bool in);

    FRAME_NAME GetFrameName() const { return m_Name; }
    FRAME_TYPE GetFrameType() const { return m_Type; }
    /// Between `OnEnter` and `OnLeave`.
    bool IsActive() const { return m_Active; }
    bool IsSlideIn() const { return m_SlideIn; }
    bool IsSlideActing() const { return m_SlideActing; }

protected:
    FrameBase(FRAME_NAME name, FRAME_TYPE type) : m_Name(name), m_Type(type) {}

    /// Closes this dialog.
    void detach();
    /// The back key was pressed in this frame, and no dialog was open to take it.
    bool wasBackKeyPressed() const;

    FRAME_NAME m_Name;
    FRAME_TYPE m_Type;
    RootBase* m_Root = nullptr;
    bool m_Active = false;
    bool m_SlideIn = false;
    bool m_SlideActing = false;
    Seconds m_EnterTime{};

private:
    Routine finishSlide();
};

/// Ties a frame's class to its name, for `RootBase::attach` and `RootBase::frame`.
template <FRAME_NAME Name, FRAME_TYPE Type>
class NamedFrame : public FrameBase {
public:
    static constexpr FRAME_NAME frameName = Name;

protected:
    NamedFrame() : FrameBase(Name, Type) {}
};

/// `class FrameMainLobby : public MainFrame<FRAME_NAME::MainLobby>`
template <FRAME_NAME Name>
using MainFrame = NamedFrame<Name, FRAME_TYPE::Main>;

template <FRAME_NAME Name>
using ModalFrame = NamedFrame<Name, FRAME_TYPE::Modal>;

}  // namespace vantor
