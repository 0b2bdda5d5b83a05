#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's URL opener, so no browser starts in a test.
class UrlRecorder final : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls.append(url); }
};
