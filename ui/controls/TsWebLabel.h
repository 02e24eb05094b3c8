#pragma once
// A link label: blue, red while the pointer is over it, a hand pointer, and a
// left click opens its URL in the default browser. A skin may give its own
// colours as GLOBALINFO "TCBOTTOM" (normal) and "TCTOP" (under the pointer).

#include <QLabel>
#include <QPointer>
#include <QUrl>

#include <functional>

class TsSkinManager;

class TsWebLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl)
public:
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit TsWebLabel(QWidget* parent = nullptr);

    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }

    void setSkinManager(const TsSkinManager* manager);
    // Replaces the browser call, e.g. in tests; an empty opener restores it.
    void setUrlOpener(UrlOpener opener);

    bool isHovered() const { return hovered_; }
    QColor currentTextColor() const;

signals:
    void urlOpenRequested(const QUrl& url);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);
    void updateTextColor();

    QString url_;
    bool hovered_ = false;
    UrlOpener opener_;
    QPointer<const TsSkinManager> manager_;
    QMetaObject::Connection skinChangedConnection_;
};
