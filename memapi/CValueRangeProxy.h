#pragma once

#include "memapi/CSimpleNotifier.h"
#include "memapi/Export.h"

/// A notifier with a range to step through, which can be cut loose from its parameter and then
/// only holds and emits a value. GUI thread, except for process().
class CORVEX2_MEMAPI_EXPORT CValueRangeProxy : public CSimpleNotifier
{
    Q_OBJECT

public:
    using CSimpleNotifier::CSimpleNotifier;
    ~CValueRangeProxy() override;

    int clipWithinRange(int value) const override;
    /// Also takes the parameter's range, unless setRange() has been called.
    void connectMemAPI() override;

public slots:
    void enableActiveMode() { m_activeMode = true; }
    void disableActiveMode() { m_activeMode = false; }
    void incValue();
    void decValue();
    /// \a end is one past the last value.
    void setRange(int first, int end);
    /// Makes stepping wrap around.
    void setLoop(bool loop) { m_loop = loop; }

protected:
    bool inActiveMode() const override { return m_activeMode; }

private:
    int valueToStepFrom() const;

    int m_minimum = 0;
    int m_maximum = 0;
    bool m_activeMode = true;
    bool m_rangeSet = false;
    bool m_loop = false;
};
