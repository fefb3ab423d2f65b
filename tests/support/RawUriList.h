#pragma once
// A drag's uri-list exactly as another program sends it: QMimeData::setData
// would parse the list into URLs and write it out again re-encoded, and the
// bytes that do not form UTF-8 are the very ones under test.
#include <QMimeData>
#include <QStringList>

class RawUriList : public QMimeData {
 public:
  explicit RawUriList(QByteArray bytes) : bytes_(std::move(bytes)) {}
  void SetBytes(QByteArray bytes) { bytes_ = std::move(bytes); }
  // A null list is no list at all: the drag then offers no uri-list.
  bool hasFormat(const QString& format) const override {
    return (format == kFormat && !bytes_.isNull()) || QMimeData::hasFormat(format);
  }
  QStringList formats() const override {
    QStringList list = QMimeData::formats();
    if (!bytes_.isNull()) list.prepend(kFormat);
    return list;
  }

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    if (format == kFormat && !bytes_.isNull()) return bytes_;
    return QMimeData::retrieveData(format, type);
  }

 private:
  static inline const QString kFormat = QStringLiteral("text/uri-list");
  QByteArray bytes_;
};
