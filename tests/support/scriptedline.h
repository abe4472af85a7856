#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>

// The other end of a pretend line, played by a test: every write is recorded;
// answers come as listed for the n-th write (pieces, each after its own
// pause), or as the onWrite hook sends them.
class ScriptedLine : public QIODevice
{
public:
    struct Piece
    {
        int afterMs;
        QByteArray bytes;
    };

    ScriptedLine() { open(QIODevice::ReadWrite); }

    // Answers for the n-th write; writes beyond the list get none.
    QList<QList<Piece>> answers;
    QList<QByteArray> written;
    std::function<void(const QByteArray &bytes)> onWrite;

    void arrive(const QByteArray &bytes)
    {
        m_incoming.append(bytes);
        emit readyRead();
    }

    void arriveLater(const QByteArray &bytes, int afterMs)
    {
        QTimer::singleShot(afterMs, this, [this, bytes] { arrive(bytes); });
    }

    qint64 bytesAvailable() const override { return m_incoming.size() + QIODevice::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_incoming.size());
        // memcpy wants real pointers even for nothing, and a read may come
        // with none.
        if (count == 0)
            return 0;
        std::memcpy(data, m_incoming.constData(), size_t(count));
        m_incoming.remove(0, int(count));
        return count;
    }

    qint64 writeData(const char *data, qint64 size) override
    {
        const QByteArray bytes(data, int(size));
        written.append(bytes);
        const int index = written.size() - 1;
        if (index < answers.size()) {
            for (const Piece &piece : answers.at(index))
                arriveLater(piece.bytes, piece.afterMs);
        }
        if (onWrite)
            onWrite(bytes);
        return size;
    }

private:
    QByteArray m_incoming;
};
