/*
 * Words the questions and errors about a row and shows them in modal boxes. Each text is complete
 * before its box opens, so no function here touches the row once the event loop runs; keep that
 * order, as the row may be gone afterwards.
 */
#include "widgets/lists/ListMessages.h"

#include "interfaces/IPrefsQuery.h"
#include "memapi/IMemAPI.h"
#include "utilities/MessageBoxes.h"
#include "widgets/lists/CListWidgeItem.h"

using namespace Qt::StringLiterals;

namespace ListMessages {
namespace {

QString slotName(CListWidgeItem &row)
{
    // Pads to three digits: slot 7 reads "#007", while 1234 is printed in full.
    return row.contentTypeName() + QString::asprintf(" #%03d", row.slotNumber());
}

} // namespace

bool wantsConfirmation(CListWidgeItem &row, int key)
{
    const IMemAPI *api = row.memoryApi();
    IPrefsQuery *preferences = api ? api->MAPI_prefs() : nullptr;
    // A row without an API or preferences counts as not wanting to be asked.
    return preferences && preferences->value(key).toBool();
}

bool confirm(QWidget *parent, const QString &question)
{
    // Any result other than Yes counts as a refusal.
    return NS_Utilities::showMessageBox(QMessageBox::Question, parent, u"Confirmation"_s, question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                        QMessageBox::No)
           == QMessageBox::Yes;
}

QString storeQuestion(CListWidgeItem &row)
{
    return u"Store to %1?"_s.arg(slotName(row));
}

QString recallQuestion(CListWidgeItem &row)
{
    return u"Recall from %1?"_s.arg(slotName(row));
}

void showError(QWidget *parent, const QString &text, const QString &caption)
{
    NS_Utilities::showMessageBox(QMessageBox::Critical, parent, caption, text);
}

void showNotWritable(QWidget *parent, const CListWidgeItem &row)
{
    showError(parent, u"(%1) Is Read only or Protected"_s.arg(row.slotNumber()));
}

} // namespace ListMessages
