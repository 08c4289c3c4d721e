/*
 * Ties a graph to the parameters it shows. Connecting observes the addresses that the subclass
 * names, and process() passes a notification on to perform() only when beginProcess() agrees.
 */
#include "widgets/graphs/CGraph.h"

#include "memapi/IMemAPI.h"
#include "widgets/graphs/GraphPainting.h"

namespace {

constexpr QSize kPlainSize{40, 30};

} // namespace

QSize CGraph::sizeHint() const
{
    const QPixmap picture = backgroundPicture();
    return picture.isNull() ? kPlainSize : picture.size();
}

void CGraph::connectMemAPI()
{
    if (!isBound())
        return;
    // Lasts to the end of the function, so that nothing done here counts as a change to be written
    // back.
    const TMemSilentHelper silent(silentCount);
    m_observed.observe(observedAddresses());
    update();
}

void CGraph::disconnectMemAPI()
{
    m_observed.clear();
    connected = false;
}

void CGraph::process(const quint8 *rawData, int operation, quint32)
{
    if (beginProcess())
        perform(rawData, operation);
}

QPixmap CGraph::backgroundPicture() const
{
    return backgroundTexture(*this);
}

int CGraph::valueAt(int parameter) const
{
    return isBound() ? memAPI->readValue(withIndex(parameter)) : 0;
}

std::vector<TSingleBaseAddress> CGraph::addressRange(int first, int last) const
{
    std::vector<TSingleBaseAddress> addresses;
    for (int parameter = first; parameter <= last; ++parameter)
        addresses.push_back(withIndex(parameter));
    return addresses;
}
