// The tray icon: a QSystemTrayIcon with a drawn picture, since the player ships no image files.
#include "platform/qt/tray_icon.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSystemTrayIcon>

#include "common/text/encoding.h"
#include "platform/qt/activity_wait.h"

namespace wrenly::qt {

namespace {

QSystemTrayIcon* icon = nullptr;

QString FromCp932(std::string_view text) { return QString::fromStdString(text::Cp932ToUtf8(text)); }

QIcon Picture() {
  QPixmap pixmap(32, 32);
  pixmap.fill(QColor(0x20, 0x60, 0xa0));
  QPainter painter(&pixmap);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(24);
  painter.setFont(font);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("W"));
  return QIcon(pixmap);
}

}  // namespace

// The right click is told to the player and ends the idle wait that runs, so that the player
// asks its question at once.
bool ShowTrayIcon(std::string_view tip_cp932, TrayClick onRightClick, void* context,
                  std::string& why) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    why = "no tray hosts icons on this display";
    return false;
  }
  RemoveTrayIcon();
  icon = new QSystemTrayIcon(Picture());
  icon->setToolTip(FromCp932(tip_cp932));
  QObject::connect(icon, &QSystemTrayIcon::activated,
                   [onRightClick, context](QSystemTrayIcon::ActivationReason reason) {
                     if (reason != QSystemTrayIcon::Context) return;
                     onRightClick(context);
                     EndActivityWait();
                   });
  icon->show();
  return true;
}

void SetTrayTip(std::string_view tip_cp932) {
  if (icon != nullptr) icon->setToolTip(FromCp932(tip_cp932));
}

void RemoveTrayIcon() {
  delete icon;
  icon = nullptr;
}

}  // namespace wrenly::qt
