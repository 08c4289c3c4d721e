#pragma once

#include "genericeditor/ui/WindowLimit.h"

#include <QRect>

#include <optional>

class EditorWindows;
class IComponentCore;
class IGenericEditorPluginInterface;
class QWidget;

/// How a view is asked for. Plain data.
struct ViewRequest
{
    /// 0 asks for every view that opens by default.
    int index = 0;
    bool show = true;
    /// Whether the caller takes over a window that stays out of the workspace.
    bool wantsWidget = false;
    /// Those of NS_Utilities::modifierState(). With Control, no view is handed to another add-on.
    int modifiers = 0;
    std::optional<QRect> geometry;
    /// The request comes from a file, which may open workspace windows and run nothing.
    bool fromLayout = false;
};

/// The one place where editor windows are opened, for menu items, add-ons and saved layouts alike.
/// GUI thread only.
class ViewOpener
{
public:
    ViewOpener(IComponentCore &core, EditorWindows &windows);

    /// Returns the last window that was opened or brought back, or null.
    QWidget *openViews(IGenericEditorPluginInterface &plugin, const ViewRequest &request);

private:
    struct View;
    struct Outcome
    {
        QWidget *editor = nullptr;
        bool wasTransient = false;
    };

    void showNormalBeforeOpen(IGenericEditorPluginInterface &plugin, const ViewRequest &request);
    Outcome open(const View &view, const ViewRequest &request);
    void closeOtherViews(const View &view, const ViewRequest &request);
    QWidget *create(const View &view);
    void place(QWidget &editor, const View &view, const ViewRequest &request);

    IComponentCore &m_core;
    EditorWindows &m_windows;
    const WindowLimit m_limit;
};
