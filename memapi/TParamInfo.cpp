/*
 * Writes and reads a record in the same order, channel, element, index, value, so a change to one
 * side must be made to both.
 */
#include "memapi/TParamInfo.h"

#include <QDataStream>

TParamInfoWriter::TParamInfoWriter(const TSingleBaseAddress &address, int value,
                                   QDataStream *stream, short otherIndex)
    : TParamInfoWriter({otherIndex < 0 ? address : address.withIndex(otherIndex), value}, stream)
{}

TParamInfoWriter::TParamInfoWriter(const TParamInfo &info, QDataStream *stream) : TParamInfo(info)
{
    if (stream)
        write(*stream);
}

void TParamInfoWriter::write(QDataStream &stream) const
{
    stream << qint16(channel) << qint16(element) << qint16(index) << qint32(value);
}

TParamInfoReader::TParamInfoReader(QDataStream *stream)
{
    if (stream)
        read(*stream);
}

bool TParamInfoReader::read(QDataStream &stream)
{
    stream >> channel >> element >> index >> value;
    // A stream without a device reads nothing yet still reports Ok, so the device is tested as
    // well.
    m_complete = stream.device() && stream.status() == QDataStream::Ok;
    return m_complete;
}
