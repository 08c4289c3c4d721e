#pragma once

class QObject;
class QWidget;

/// The focus callback of the page's CForeignWindowWrapper. When the host's window gains the
/// keyboard, it passes it on to the popup, dialog or editor that should have it, unless the page is
/// hidden. Any thread.
void followHostFocus(QObject *wrapper, int gained);

/// Takes the keyboard focus away from `area` and all within it, before it is hidden or moved: the
/// popups opened from it close, an edit there ends as leaving its field ends it, and its window
/// forgets the focus it kept there. GUI thread only.
void releaseFocus(QWidget &area);
