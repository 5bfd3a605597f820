#pragma once

#include <QWidget>

// A small painted LED: a round lamp, lit in its colour or dark, with an optional caption to
// its right.
class LedIndicator : public QWidget {
public:
    enum class LitColor { Green, Red };

    explicit LedIndicator(QWidget* parent = nullptr);
    LedIndicator(const QString& caption, LitColor color, QWidget* parent = nullptr);

    void setLit(bool lit);
    bool isLit() const { return FLit; }
    void setLitColor(LitColor color);
    LitColor litColor() const { return FColor; }
    void setCaption(const QString& caption);
    QString caption() const { return FCaption; }

    // The colour the lamp shows now (lit colour, or its dark shade).
    QColor lampColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lampDiameter() const;

    bool FLit = false;
    LitColor FColor = LitColor::Green;
    QString FCaption;
};
