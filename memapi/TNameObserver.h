#pragma once

#include "memapi/Export.h"
#include "memapi/TMemProxy.h"

#include <QObject>
#include <QString>

#include <atomic>

/// Connects a text field to a name that memory holds as four Latin-1 characters per value.
/// GUI thread, except for process().
class CORVEX2_MEMAPI_EXPORT TNameObserver : public QObject, public TMemProxy
{
    Q_OBJECT
    CORVEX2_MEM_PROXY

public:
    static constexpr int kShortNameLength = 4;
    static constexpr int kLongNameLength = 16;

    /// The name always starts at the address's own index, whatever \a firstChar is.
    TNameObserver(QObject *parent, const QString &namedAddress, int firstChar, int nChars);
    ~TNameObserver() override;

    /// Makes an observer as a child of \a edit, so that it is bound with the window. It feeds the
    /// slot setText(), and obeys those of returnPressed(), acceptEdit() and abortEdit() that
    /// \a edit has. Null for a null \a edit.
    static TNameObserver *CreateAndConnect(QObject *edit, const QString &namedAddress,
                                           bool longName);

    void connectMemAPI() override;
    void disconnectMemAPI() override;

public slots:
    QString getName() const { return m_name; }
    /// Ignored when the observer is of the other length.
    void setName(bool isShort, const QString &text);
    void setShortName(const QString &text) { setName(true, text); }
    void setLongName(const QString &text) { setName(false, text); }
    /// Stores the text of the parent line edit and takes the focus from it.
    void setShortNameFromParent();
    void setLongNameFromParent();
    /// Emits the stored name again.
    void reloadValues();

signals:
    void nameChange(bool isShort, const QString &name);
    void nameChange(const QString &name);

private:
    void setNameFromParent(bool isShort);
    void doReloadValues();
    void scheduleEmission();
    void emitChanges();
    void announce(bool isShort);

    int m_valueCount;
    std::atomic<bool> m_emissionPending = false;
    QString m_name;
};
