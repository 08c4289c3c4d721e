/*
 * Turns the text of a named address into sections of parameters and channels, and connects proxies
 * to the one parameter channel that their name and a given channel select. bindTree() gathers the
 * proxies of an object tree and hands each to bindProxy(), which parses the name, resolves it and
 * stores the outcome in the proxy under the memory lock.
 */
#include "console/Binding.h"

#include "console/parameters/ParameterMap.h"
#include "memapi/TMemLock.h"
#include "memapi/TMemProxy.h"

#include <QPointer>

#include <limits>
#include <optional>

namespace Console {

namespace {

constexpr int kDigits = 2;
constexpr int kBindingChannel = 0xFE;

/// Takes the two digits off the front of `text`. The first may be a space.
std::optional<int> takeNumber(QStringView &text)
{
    if (text.size() < kDigits)
        return std::nullopt;
    int number = 0;
    // Hexadecimal: "1f" gives 31, and " a" skips the space and gives 10. On failure `text` is left
    // as it was.
    for (const QChar letter : text.first(kDigits).sliced(text.front() == ' ')) {
        const qsizetype digit = QStringView(u"0123456789abcdef").indexOf(letter.toLower());
        if (digit < 0)
            return std::nullopt;
        number = number * 16 + int(digit);
    }
    text = text.sliced(kDigits);
    return number;
}

std::optional<TSingleAddress> resolve(const TMemProxy &proxy, int channel)
{
    QStringView name = proxy.namedAddress();
    // A number other than FE in front of the name overrides the caller's channel. With FE the
    // caller's channel counts, or the proxy's own if that is negative.
    if (const std::optional<int> fixed = takeNumber(name); fixed != kBindingChannel)
        channel = fixed.value_or(TSingleAddress::kUnset);
    else if (channel < 0)
        channel = proxy.absoluteChannel();

    for (const TAddressSection &section : proxy.parsed.sections) {
        // The sections lie end to end. If the first has 32 channels and the second 8, channel 35
        // falls to the second, as its channel 3.
        const int own = channel - section.channelOffset;
        if (own < 0 || own >= section.channelCount)
            continue;
        // A section may claim more channels than its parameter has; those do not resolve.
        if (own >= ParameterMap::instance().channelCount(section.element))
            break;
        TSingleAddress address(section.element, section.index, own);
        address.channelOffset = section.channelOffset;
        return address;
    }
    return std::nullopt;
}

void collectProxies(QObject &object, std::vector<QPointer<QObject>> &found)
{
    for (QObject *child : object.children())
        collectProxies(*child, found);
    if (dynamic_cast<TMemProxy *>(&object))
        found.emplace_back(&object);
}

} // namespace

TParsedAddress parseNamedAddress(const QString &text)
{
    const ParameterMap &map = ParameterMap::instance();
    TParsedAddress parsed;
    int offset = 0;
    for (QStringView piece : QStringView(text).split(';', Qt::SkipEmptyParts)) {
        // The first piece is a channel and a name; later ones have a count in front. "0800" before
        // a name means eight channels from channel 0.
        const std::optional<int> count = parsed.sections.empty() ? 0 : takeNumber(piece);
        const std::optional<int> channel = takeNumber(piece);
        const std::optional<Address> address = map.find(piece.toString());
        // One bad piece rejects the whole text. The offset is checked before it is narrowed to a
        // short below.
        if (!count || !channel || !address || offset > std::numeric_limits<short>::max())
            return {};

        TAddressSection section;
        section.element = short(address->element);
        section.index = short(address->index);
        section.channel = short(*channel == kBindingChannel ? 0 : *channel);
        section.channelOffset = short(offset);
        section.channelCount =
            short(parsed.sections.empty() ? map.channelCount(address->element) : *count);
        offset += section.channelCount;
        parsed.sections.push_back(section);
    }
    return parsed;
}

bool bindProxy(IMemAPI &api, TMemProxy &proxy, int channel)
{
    const TMemLock lock(&api);
    proxy.memAPI = &api;
    // A proxy without a name gets the memory only, and that counts as success.
    if (proxy.namedAddress().isEmpty())
        return true;

    proxy.parsed = parseNamedAddress(proxy.namedAddress());
    const std::optional<TSingleAddress> resolved = resolve(proxy, channel);
    // When nothing resolves, the default address replaces the old one, so the proxy does not keep
    // pointing at its former parameter.
    const TSingleAddress address = resolved.value_or(TSingleAddress());
    proxy.setMemAPIaddress(address.element, address.index, address.channel);
    proxy.channelOffset = address.channelOffset;
    proxy.connected = resolved.has_value();
    proxy.applyConnection(channel);

    // Posted, because windows connect their slots only after binding.
    if (resolved)
        MAPI_postObserverEvent(&api, &proxy);
    return resolved.has_value();
}

void bindTree(IMemAPI &api, QObject &root, int channel)
{
    // Connecting one proxy may create or delete others.
    std::vector<QPointer<QObject>> proxies;
    // The list is complete before the first is bound. A proxy deleted meanwhile turns null and is
    // skipped; one created meanwhile is not visited here.
    collectProxies(root, proxies);
    for (const QPointer<QObject> &object : proxies) {
        if (object)
            bindProxy(api, dynamic_cast<TMemProxy &>(*object), channel);
    }
}

} // namespace Console
