#pragma once

#include <QMdiSubWindow>

/// The frame of one editor in the workspace. It takes its size from the editor, hides with it, and
/// goes away when the editor is destroyed or moves into another window. GUI thread only.
class EditorFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    /// Puts the editor into the workspace, hidden.
    EditorFrame(QMdiArea &workspace, QWidget &editor, bool staysOnTop);

    /// Null for an editor that is not in the workspace.
    static EditorFrame *of(const QWidget &editor);

    /// The frame's position with the editor's size.
    QRect editorGeometry() const;
    /// A geometry that fills the workspace maximises the frame.
    void setEditorGeometry(const QRect &geometry);

    /// Shows the window, restored if it was minimised, and makes it the active one with the
    /// keyboard.
    void present();
    /// Gives the keyboard to the editor as activating its window does: to the control that had it
    /// last, or else to the first that takes it, or else to the editor itself.
    static void giveKeyboardTo(QWidget &editor);
    /// Scrolls the workspace until it shows the window, or as much as fits from its top left.
    void scrollIntoView();

    /// The size that the editor has: cascading applies the hint, and few editors have a layout.
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isNormal() const { return !isMinimized() && !isMaximized(); }
    QSize withFrame(QSize editorSize) const;
    void fitToEditor();
    void keepClearOfScrollBars();
    void retire();

    bool m_retired = false;
    QPoint m_positionWhileOpen;
};
