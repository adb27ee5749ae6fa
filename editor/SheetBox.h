#pragma once
// The drawing sheet PaintBox1: a fixed 1500 x 1000 pixel picture. Everything
// is drawn into its image (the mouse tools draw inverted figures on it
// between paints); the paint event only copies the image to the screen.
#include <QImage>
#include <QWidget>
#include <functional>

class TSheetBox : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SheetWidth = 1500;
    static constexpr int SheetHeight = 1000;

    explicit TSheetBox(QWidget* parent = nullptr);

    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

    // Mouse events in sheet pixels, for the editor's tools.
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseMove;
    std::function<void(QMouseEvent*)> OnMouseUp;
    std::function<void(QMouseEvent*)> OnDoubleClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage image_;
};
