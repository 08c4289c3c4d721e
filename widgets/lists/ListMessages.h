#pragma once

// What a slot list asks and tells the user. Each box runs an event loop, in which the list and its
// rows may be deleted. GUI thread only.

#include <QString>

class CListWidgeItem;
class QWidget;

namespace ListMessages {

/// Whether the user wants to be asked, by the preference `key`.
bool wantsConfirmation(CListWidgeItem &row, int key);
bool confirm(QWidget *parent, const QString &question);

QString storeQuestion(CListWidgeItem &row);
QString recallQuestion(CListWidgeItem &row);

void showError(QWidget *parent, const QString &text,
               const QString &caption = QStringLiteral("Error"));
void showNotWritable(QWidget *parent, const CListWidgeItem &row);

} // namespace ListMessages
