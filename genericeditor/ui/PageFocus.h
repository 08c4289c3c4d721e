#pragma once

class QObject;

/// The focus callback of the page's CForeignWindowWrapper. When the host's window gains the
/// keyboard, it passes it on to the popup, dialog or editor that should have it. Any thread.
void followHostFocus(QObject *wrapper, int gained);
