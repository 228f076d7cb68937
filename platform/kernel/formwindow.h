#pragma once

#include <QImage>
#include <QMainWindow>

namespace fabro {

// The area under the menu bar where a window's controls stand. A picture, if
// any, is drawn unscaled from its top-left corner; beyond it shows the
// window's own background. On a screen of more than one device pixel to a
// logical one, the same picture at twice the pixels, if there is one, covers
// the same place in its stead.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);
    // sharperPath: where the picture at twice the pixels is kept (see
    // picturePathAt); it is read only when first drawn on a denser screen.
    void setPicture(const QImage &picture, const QString &sharperPath = QString());
    const QImage &picture() const { return m_picture; }

signals:
    // Drawn: the window's frame that shows it goes to the screen as soon as
    // the painting ends.
    void painted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture to draw at that many device pixels to a logical one.
    const QImage &pictureAt(qreal ratio);

    QImage m_picture;
    QString m_sharperPath;
    // The picture at twice the pixels, with a device pixel ratio of 2, once
    // read: it is kept compressed in the program.
    QImage m_sharper;
    // The sharper picture brought to the pixels of a screen between the two
    // densities, kept for as long as the window stays at that density.
    QImage m_fitted;
};

// The top-level widget of a loaded window. A close through the frame's close
// box is reported, so that the window can be unloaded.
class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FormWindow(QWidget *parent = nullptr);
    ClientArea *clientArea() const { return m_client; }
    // Opens the first menu of the menu bar, as a player without a mouse does
    // with F10.
    void openMenu();

signals:
    void closedFromFrame();
    // Escape came to the window: no control in it, and no drop-down, menu or
    // message box open over it, took the key.
    void escapePressed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClientArea *m_client;
};

} // namespace fabro
