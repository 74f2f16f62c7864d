#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

/// Loads a list of images one after another and hands them back together. The loading goes on when the
/// loader itself is gone.
class ResLoader {
public:
    struct Entry {
        QString name; ///< The address as it was given.
        QImage res;
    };
    using Callback = std::function<void(const QList<Entry>&)>;

    /// An image that fails to load ends the sequence, and the callback never comes.
    void loadRes(const QStringList& addresses, Callback callback);

    /// Stops loading and lets go of the images.
    void upload();

private:
    struct Sequence;

    static void loadNext(const std::shared_ptr<Sequence>& sequence);

    std::shared_ptr<Sequence> m_sequence;
};
