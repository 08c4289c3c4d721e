/*
 * Ties one port's popup and name label to the model. A port's source can lie in either of two
 * elements, one for input sources and one for the others, so reading looks at both and writing
 * picks one. Picks go through writePick() to the model, and changes in the model come back through
 * showSource(). m_showing marks the time when the popup is being updated by code, so that its
 * signals are not taken for picks.
 */
#include "addons/outputportAtt/CPortPatch.h"

#include "addons/common/FormHelpers.h"
#include "addons/outputportAtt/Layout.h"
#include "addons/outputportAtt/PatchConfirm.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "memapi/TNameObserver.h"
#include "widgets/controls/CPopup.h"

#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

// The form is the QObject parent and deletes this object. A negative index becomes 0 for the
// addresses read and written here, while the popup still gets the index as passed.
CPortPatch::CPortPatch(QWidget *form, IMemAPI &api, const PortRow &row, const PortKind &kind,
                       int channel, int index)
    : QObject(form), m_api(api), m_row(row), m_kind(kind), m_channel(channel),
      m_index(std::max(index, 0))
{
    CPopup *popup = row.patch;
    api.MAPI_bindProxy(popup, 0);
    pruneSources();
    // A rebuilt list has the unwanted ranges again, so each rebuild must be pruned.
    connect(popup, &CPopup::dynamicListCreated, this, &CPortPatch::pruneSources);
    popup->setGroupOverride(kind.groups);
    popup->setUserConfirmAction(new OutputPortAttHelpers::PatchConfirm(&api, form, channel));

    // The address names the port in the question. It stays incomplete, or the popup would write
    // by itself, whichever element the pick belongs in.
    constexpr short kUnset = TSingleBaseAddress::kUnset;
    // Either the index or the channel is left unset: a port with an index gives no channel, and
    // one without gives only its channel.
    popup->setMemAPIaddress(kind.otherElement, short(index),
                            index == kUnset ? short(channel) : kUnset);
    connect(popup, qOverload<int>(&CPopup::rawSelectionChanged), this, &CPortPatch::writePick);

    for (const short element : {kind.otherElement, kind.inputElement}) {
        const TSingleAddress watched(element, m_index, channel);
        // A pick is shown before the notifier hears of it, so its cache cannot tell what is new.
        CSimpleNotifier::Create(api, this, &watched, channel, &CPortPatch::showSource)
            ->setAlwaysUpdate(true);
    }
    showSource();
}

void CPortPatch::reloadSources()
{
    // Rebuilding may make the popup announce a selection, which must not be written to the model.
    const QScopedValueRollback showing(m_showing, true);
    m_row.patch->forceDynamicListRecreation();
}

void CPortPatch::pruneSources()
{
    m_row.patch->removeMenuRange(kCueSources.first, kCueSources.last);
    if (!m_kind.offersDirectOuts)
        m_row.patch->removeMenuRange(kDirectOuts.first, kDirectOuts.last);
}

TSingleBaseAddress CPortPatch::address(short element) const
{
    return {element, m_index, m_channel};
}

int CPortPatch::sourceIn(short element) const
{
    return m_api.readValue(address(element));
}

// A real source decides its element by its kind. Clearing has no kind, so it goes to the element
// that holds something, tried in the order set by clearsInputFirst. If both hold a source, one
// pick clears just the first, and showSource() then shows the one that is left.
short CPortPatch::elementFor(int source) const
{
    if (source != kNoSource)
        return isInputSource(source) ? m_kind.inputElement : m_kind.otherElement;

    short first = m_kind.inputElement;
    short second = m_kind.otherElement;
    if (!m_kind.clearsInputFirst)
        std::swap(first, second);
    // When both are empty the second is returned, and the write changes nothing.
    return sourceIn(first) != kNoSource ? first : second;
}

void CPortPatch::writePick(int source)
{
    // The popup announces the sources that it is told to show as well.
    if (m_showing)
        return;
    m_row.patch->element = elementFor(source);
    m_api.writeValue(address(m_row.patch->element), source);
    // This takes back a pick that the model has refused.
    showSource();
}

void CPortPatch::showSource()
{
    // The input element wins when both hold a source.
    const int input = sourceIn(m_kind.inputElement);
    const int source = input != kNoSource ? input : sourceIn(m_kind.otherElement);
    // The rollback restores the earlier value instead of false, so a call made within another
    // guarded update does not end that guard.
    const QScopedValueRollback showing(m_showing, true);
    m_row.patch->setRawSelection(source);
    setSourceName(source);
}

void CPortPatch::setSourceName(int source)
{
    // Stores the new source and compares the old one in a single step. An unchanged source keeps
    // its observer.
    if (std::exchange(m_namedSource, source) == source)
        return;
    // The old observer must go first, or it could still write the former source's name into the
    // label.
    delete std::exchange(m_nameObserver, nullptr);

    const QString nameAddress = sourceNameAddress(source);
    if (nameAddress.isEmpty()) {
        m_row.name->clear();
        return;
    }
    setTextColor(m_row.name,
                 isInputSource(source) ? Layout::kInputNameColor : Layout::kBusNameColor);
    m_nameObserver = TNameObserver::CreateAndConnect(m_row.name, nameAddress, false);
    m_api.MAPI_bindProxy(m_nameObserver, sourceChannel(source));
    // Fills the label at once with the current name, which can be read only after the observer is
    // bound to its channel.
    m_row.name->setText(m_nameObserver->getName());
}
