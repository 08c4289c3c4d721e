#pragma once

#include "memapi/TMemProxy.h"
#include "widgets/Export.h"
#include "widgets/graphs/ParameterList.h"

#include <QWidget>

/// A widget that is bound by one parameter and shows several of the same element and channel.
/// GUI thread only, except for process().
class CORVEX2_WIDGETS_EXPORT CGraph : public QWidget, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    /// The size of the background picture, if there is one.
    QSize sizeHint() const override;

    void connectMemAPI() override;
    void disconnectMemAPI() override;

protected:
    explicit CGraph(QWidget *parent) : QWidget(parent) {}

    /// Asked of a bound graph only.
    virtual std::vector<TSingleBaseAddress> observedAddresses() const = 0;
    /// What process() does for a bound graph, on the GUI thread.
    virtual void perform(const quint8 *rawData, int operation) = 0;

    /// Unless overridden, the texture of the palette's background brush.
    virtual QPixmap backgroundPicture() const;

    /// Another parameter of the bound element and channel; 0 when the graph is not bound.
    int valueAt(int parameter) const;
    /// The parameters from \a first to \a last of the bound element and channel.
    std::vector<TSingleBaseAddress> addressRange(int first, int last) const;

private:
    ObservedParameters m_observed{*this};
};
