/*
 * Turns numbers into text and typed numbers into raw values. Formats for both display and editor
 * pass through safeFormat(), since any further conversion would make printf read arguments that
 * were never passed. Typed numbers go through valueForNumber(), to which beginNumberEntry() adds
 * the binding check and the undo snapshot.
 */
#include "widgets/binding/NumberText.h"

#include "memapi/IMemAPI.h"
#include "memapi/TMemProxy.h"
#include "utilities/CNumEdit.h"

#include <QRegularExpression>

#include <cmath>

namespace {

/// A format that printf may be given with exactly one double.
QByteArray safeFormat(const QString &format)
{
    static const QRegularExpression percent(
        QStringLiteral(R"(%(?:%|([-+ #0]*\d{0,2}(?:\.\d{0,2})?l?[feEgG]))?)"));

    QString safe;
    qsizetype copied = 0;
    bool converted = false;
    // "%d %.1f%" becomes "%%d %.1f%%": only "%.1f" captures a conversion, and the other percent
    // signs are doubled into text.
    for (const QRegularExpressionMatch &match : percent.globalMatch(format)) {
        const QString conversion = match.captured(1);
        const bool converts = !converted && !conversion.isEmpty();
        safe += format.sliced(copied, match.capturedStart() - copied);
        safe += QLatin1String(converts ? "%" : "%%") + conversion;
        converted |= converts;
        copied = match.capturedEnd();
    }
    return (safe + format.sliced(copied)).toUtf8();
}

} // namespace

QString formatNumber(const QString &format, double number)
{
    return QString::asprintf(safeFormat(format).constData(), number);
}

void openNumberEditor(NS_Utilities::CNumEdit &editor, const QString &text, const QString &format)
{
    editor.doEdit(text, format.isEmpty() ? "%.1f" : safeFormat(format).constData());
}

std::optional<int> valueForNumber(IMemAPI &api, int tableId, double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    HRESULT status = S_OK;
    const int value = api.MAPI_numberToValue(tableId, float(number), &status);
    return SUCCEEDED(status) ? std::optional(value) : std::nullopt;
}

std::optional<int> beginNumberEntry(TMemProxy &control, int tableId, double number)
{
    if (!control.isBound())
        return std::nullopt;
    const std::optional<int> value = valueForNumber(*control.memAPI, tableId, number);
    // Taken before the caller gets the value to store, and skipped for a refused number, which
    // changes nothing.
    if (value && control.isUndoEnable())
        control.memAPI->MAPI_save4undo(&control);
    return value;
}
