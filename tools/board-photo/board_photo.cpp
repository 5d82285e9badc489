// Paints the product shot of the QRL-8 relay/input card shown on the
// first page of Settings and writes it as a progressive JPEG.
//
// The picture is generated rather than photographed so that it can be
// rebuilt at any time and so that the three configurable parts (address
// switch, IRQ jumpers, filter switch) land exactly where the program
// draws its highlight circles: their rectangles are read from the main
// window's stored description, the one place that holds them.
//
// Output must be byte-identical from run to run: all "randomness" comes
// from a fixed-seed generator and the JPEG encoder settings are pinned.
// That holds on one machine: another one's fonts and anti-aliasing may move
// a few pixels, so the committed JPEGs are the program's input as they are,
// and nothing redraws them to compare.
// With --scale 2 it paints the same card with twice the pixels a side, for
// screens of twice the density.

#include "toolkit/streaming/FormParser.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int W = 600;
constexpr int H = 411;

// Everything is laid out in the coordinates above and rendered Scale pixels
// to each of them: 1 for the photograph screens at the usual density show,
// 2 for the one high-density screens show, the same card twice as sharp.
int Scale = 1;
int PixW()
{
    return W * Scale;
}
int PixH()
{
    return H * Scale;
}

// A painter on the picture that draws in the layout's coordinates. At
// Scale 1 it is left as it comes: not even a unit scale is set, so the
// photograph stays byte for byte what it always was.
void layoutCoordinates(QPainter &p)
{
    if (Scale != 1)
        p.scale(Scale, Scale);
}

// The highlight circles' rectangles (x, y, w, h), as the main window's
// stored description places them (readCircles).
QRectF kAddressSwitchRect;
QRectF kIrqJumperRect;
QRectF kFilterSwitchRect;

const toolkit::FormNode *findNode(const toolkit::FormNode &node, const QString &name)
{
    if (node.name == name)
        return &node;
    for (const toolkit::FormNode &child : node.children)
        if (const toolkit::FormNode *found = findNode(child, name))
            return found;
    return nullptr;
}

// Left, Top, Width and Height of the named component; false unless all four
// are stored as numbers.
bool storedBounds(const toolkit::FormNode &root, const char *name, QRectF &bounds)
{
    const toolkit::FormNode *node = findNode(root, QLatin1String(name));
    if (!node)
        return false;
    const QStringList names = {"Left", "Top", "Width", "Height"};
    qreal values[4] = {};
    int seen = 0;
    for (const toolkit::FormProperty &property : node->properties) {
        const qsizetype index = names.indexOf(property.name);
        if (index >= 0 && property.value.kind == toolkit::FormValue::Integer) {
            values[index] = qreal(property.value.integer);
            seen |= 1 << index;
        }
    }
    bounds = QRectF(values[0], values[1], values[2], values[3]);
    return seen == 0xF;
}

// Reads the circles' rectangles from the description; false, with a
// message, where one is missing.
bool readCircles(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "board-photo: cannot read %s\n", path);
        return false;
    }
    toolkit::FormNode root;
    try {
        root = toolkit::FormParser(QString::fromUtf8(file.readAll())).ParseRoot();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "board-photo: %s: %s\n", path, error.what());
        return false;
    }
    const struct {
        const char *name;
        QRectF &rect;
    } circles[] = {{"BaseHighlight", kAddressSwitchRect},
                   {"IRQHighlight", kIrqJumperRect},
                   {"FilterHighlight", kFilterSwitchRect}};
    for (const auto &circle : circles) {
        if (!storedBounds(root, circle.name, circle.rect)) {
            std::fprintf(stderr, "board-photo: %s: no bounds of %s\n", path, circle.name);
            return false;
        }
    }
    return true;
}

// Board outline.
constexpr double kBoardTop = 12;
constexpr double kBoardRight = 556;
constexpr double kBoardBottom = 350;
constexpr double kTabBottom = 390;
constexpr double kPitch = 8; // 0.1 inch at the scale of this picture

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next()
    {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1DULL;
    }
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double a, double b) { return a + (b - a) * uni(); }
    int below(int n) { return int(next() % uint64_t(n)); }
    // Cheap bell-shaped noise in [-1, 1].
    double bell() { return (uni() + uni() + uni()) / 1.5 - 1.0; }

private:
    uint64_t s_;
};

// ---------------------------------------------------------------------------
// Colours

const QColor kMask(27, 80, 50);
const QColor kMaskCopper(54, 122, 74);
const QColor kSilk(232, 234, 224);
const QColor kTinLight(228, 228, 222);
const QColor kTinDark(150, 152, 148);

QFont font(double px, bool bold = false, bool condensed = true, const char *family = "DejaVu Sans")
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    if (condensed)
        f.setStretch(QFont::Condensed);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void text(QPainter &p, const QString &s, QPointF centre, const QFont &f, const QColor &c, double angle = 0)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setFont(f);
    p.setPen(c);
    const QRectF big(-200, -50, 400, 100);
    p.drawText(big, Qt::AlignCenter, s);
    p.restore();
}

void silk(QPainter &p, const QString &s, QPointF centre, double px = 6.5, double angle = 0, bool bold = false)
{
    text(p, s, centre, font(px, bold), kSilk, angle);
}

// ---------------------------------------------------------------------------
// Traces

using Poly = std::vector<QPointF>;

// Cuts every corner at 45 degrees, the way the router of the day drew them.
QPainterPath chamfered(const Poly &pts, double r)
{
    QPainterPath path;
    if (pts.empty())
        return path;
    path.moveTo(pts.front());
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const QPointF a = pts[i - 1], b = pts[i], c = pts[i + 1];
        const QPointF ab = a - b, cb = c - b;
        const double la = std::hypot(ab.x(), ab.y()), lc = std::hypot(cb.x(), cb.y());
        if (la < 1e-6 || lc < 1e-6) {
            path.lineTo(b);
            continue;
        }
        const double ra = std::min(r, la / 2), rc = std::min(r, lc / 2);
        path.lineTo(b + ab * (ra / la));
        path.lineTo(b + cb * (rc / lc));
    }
    path.lineTo(pts.back());
    return path;
}

struct Trace {
    Poly pts;
    double width;
};

struct Via {
    QPointF at;
};

struct Board {
    std::vector<Trace> traces;
    std::vector<Via> vias;
    std::vector<std::function<void(QPainter &)>> pads;
    std::vector<std::function<void(QPainter &)>> silkscreen;
    std::vector<std::function<void(QPainter &)>> parts;
    struct Shadow {
        QPainterPath shape;
        double height;
    };
    std::vector<Shadow> shadows;

    void trace(Poly pts, double w = 1.3) { traces.push_back({std::move(pts), w}); }
    void via(QPointF at) { vias.push_back({at}); }
    void shadow(const QRectF &r, double h, double radius = 1.5)
    {
        QPainterPath s;
        s.addRoundedRect(r, radius, radius);
        shadows.push_back({s, h});
    }
    void shadowEllipse(QPointF c, double rx, double ry, double h)
    {
        QPainterPath s;
        s.addEllipse(c, rx, ry);
        shadows.push_back({s, h});
    }
};

void drawPad(QPainter &p, QPointF c, double r, bool square = false)
{
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0, kTinLight);
    g.setColorAt(0.6, QColor(196, 197, 192));
    g.setColorAt(1, kTinDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    if (square)
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    else
        p.drawEllipse(c, r, r);
}

// ---------------------------------------------------------------------------
// DIP packages lie horizontally, pin 1 bottom left (notch on the left).

struct Dip {
    QPointF c;
    int n;     // pins per side
    bool wide; // 0.6 inch instead of 0.3 inch

    double length() const { return n * kPitch + 2; }
    double rowHalf() const { return wide ? 24 : 12; }
    double bodyHalf() const { return wide ? 21 : 9.5; }
    double pinX(int i) const { return c.x() - length() / 2 + 5 + i * kPitch; }
    // Pin k (0-based) in the usual counter-clockwise order.
    QPointF pin(int k) const
    {
        if (k < n)
            return {pinX(k), c.y() + rowHalf()};
        return {pinX(2 * n - 1 - k), c.y() - rowHalf()};
    }
    QPointF bottom(int i) const { return {pinX(i), c.y() + rowHalf()}; }
    QPointF top(int i) const { return {pinX(i), c.y() - rowHalf()}; }
    QRectF body() const { return {c.x() - length() / 2, c.y() - bodyHalf(), length(), 2 * bodyHalf()}; }
};

void addDip(Board &b, const Dip &d, const QString &mark1, const QString &mark2, const QString &ref, QPointF refAt,
            bool socket = false)
{
    b.pads.push_back([d](QPainter &p) {
        for (int k = 0; k < 2 * d.n; ++k)
            drawPad(p, d.pin(k), 2.7, k == 0);
    });
    b.silkscreen.push_back([d, ref, refAt](QPainter &p) {
        const QRectF o = d.body().adjusted(-2.5, -1.2, 2.5, 1.2);
        p.setPen(QPen(kSilk, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(o);
        silk(p, ref, refAt);
    });
    const QRectF body = d.body();
    b.shadow(socket ? body.adjusted(-2, -4, 2, 4) : body, socket ? 4.5 : 3.5);
    b.parts.push_back([d, body, mark1, mark2, socket](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        if (socket) {
            // Turned-pin socket frame peeking out around the chip.
            const QRectF s = body.adjusted(-2, -4.5, 2, 4.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(38, 36, 34));
            p.drawRoundedRect(s, 1, 1);
            for (int k = 0; k < 2 * d.n; ++k) {
                const QPointF q = d.pin(k);
                const double y = q.y() < d.c.y() ? s.top() + 2.2 : s.bottom() - 2.2;
                drawPad(p, {q.x(), y}, 1.6);
            }
        } else {
            // Legs: shoulder out of the body, then down into the hole.
            for (int k = 0; k < 2 * d.n; ++k) {
                const QPointF q = d.pin(k);
                const bool up = q.y() < d.c.y();
                const double y0 = up ? body.top() : body.bottom();
                const QRectF leg(q.x() - 1.8, std::min(y0, q.y()) - (up ? 0.6 : 0), 3.6, std::abs(q.y() - y0) + 0.6);
                QLinearGradient g(leg.left(), 0, leg.right(), 0);
                g.setColorAt(0, QColor(150, 150, 146));
                g.setColorAt(0.45, QColor(238, 238, 234));
                g.setColorAt(1, QColor(120, 120, 118));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawRect(leg);
            }
        }
        QLinearGradient g(body.topLeft(), body.bottomRight());
        g.setColorAt(0, QColor(44, 44, 46));
        g.setColorAt(1, QColor(18, 18, 20));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(body, 1.2, 1.2);
        // Moulding parting line and bevel catch the light.
        p.setPen(QPen(QColor(90, 90, 94), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(1.2, 1.2, -1.2, -1.2), 1, 1);
        p.setPen(QPen(QColor(255, 255, 255, 40), 0.7));
        p.drawLine(body.topLeft() + QPointF(1.5, 0.6), body.topRight() + QPointF(-1.5, 0.6));
        // Pin-1 notch and dimple.
        const double r = d.wide ? 4.5 : 3.2;
        QRadialGradient ng(QPointF(body.left(), d.c.y() + 1), r);
        ng.setColorAt(0, QColor(8, 8, 8));
        ng.setColorAt(1, QColor(34, 34, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(ng);
        p.drawPie(QRectF(body.left() - r, d.c.y() - r, 2 * r, 2 * r), -90 * 16, 180 * 16);
        p.setBrush(QColor(26, 26, 28));
        p.setPen(QPen(QColor(60, 60, 62), 0.6));
        p.drawEllipse(QPointF(body.left() + r + 4, body.bottom() - (d.wide ? 7 : 4.2)), d.wide ? 2.6 : 1.6,
                      d.wide ? 2.6 : 1.6);
        // Laser-etched marking.
        const QColor ink(178, 178, 172, 210);
        const double fs = d.wide ? 8 : 6.2;
        const double dy = d.wide ? 5.5 : 3.6;
        text(p, mark1, d.c + QPointF(2, -dy), font(fs, false, true, "Liberation Sans"), ink);
        text(p, mark2, d.c + QPointF(2, dy), font(fs * 0.9, false, true, "Liberation Sans"), ink);
    });
}

// ---------------------------------------------------------------------------

void addRelay(Board &b, QRectF r, const QString &ref)
{
    b.pads.push_back([r](QPainter &p) {
        drawPad(p, {r.left() + 5, r.bottom() + 0.5}, 3);
        drawPad(p, {r.right() - 5, r.bottom() + 0.5}, 3);
    });
    b.silkscreen.push_back([r, ref](QPainter &p) {
        p.setPen(QPen(kSilk, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-1.5, -1.5, 1.5, 1.5));
        silk(p, ref, {r.center().x(), r.bottom() + 7.5}, 6.5);
    });
    b.shadow(r, 8, 2);
    b.parts.push_back([r](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(52, 92, 178));
        g.setColorAt(1, QColor(26, 52, 128));
        p.setPen(QPen(QColor(18, 36, 92), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(r, 2.2, 2.2);
        // Flat lid slightly inset from the rounded walls.
        const QRectF lid = r.adjusted(2, 2, -2, -2);
        QLinearGradient lg(lid.topLeft(), lid.bottomLeft());
        lg.setColorAt(0, QColor(70, 112, 196));
        lg.setColorAt(1, QColor(40, 76, 160));
        p.setPen(QPen(QColor(120, 150, 215, 120), 0.6));
        p.setBrush(lg);
        p.drawRoundedRect(lid, 1.5, 1.5);
        const QColor ink(236, 238, 240, 225);
        const QPointF c = r.center();
        text(p, QStringLiteral("QR-05D"), c + QPointF(-6.5, 0), font(7.2, true), ink, -90);
        text(p, QStringLiteral("5VDC  1A 30VDC"), c + QPointF(1.5, 0), font(5.2), ink, -90);
        text(p, QStringLiteral("1A 125VAC"), c + QPointF(8, 0), font(5.2), ink, -90);
        // Sealing dot at the coil end.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(28, 50, 110));
        p.drawEllipse(QPointF(c.x(), r.bottom() - 5), 1.4, 1.4);
    });
}

// An eight-way DIP switch. on[k] is the lever of position k + 1 as numbered
// on the switch's own moulding. A switch mounted turned by half a turn has
// its moulding (ON mark, numbers, slots, levers) turned with it: position 1
// ends up on the right and the ON edge at the bottom. Light and shading stay
// those of the room, whichever way round the part sits.
void addDipSwitch(Board &b, QPointF c, const std::array<bool, 8> &on, const QColor &colour, bool turned = false)
{
    const QRectF body(c.x() - 35, c.y() - 15, 70, 30);
    // Its pins sit under the body, so only the silkscreen frame shows.
    b.silkscreen.push_back([body](QPainter &p) {
        p.setPen(QPen(kSilk, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(body.adjusted(-1.5, -1.5, 1.5, 1.5));
    });
    b.shadow(body, 5, 1.5);
    b.parts.push_back([=](QPainter &p) {
        // From the part's own frame (offsets from its centre, upright) to the board.
        const auto at = [c, turned](double dx, double dy) {
            return turned ? c - QPointF(dx, dy) : c + QPointF(dx, dy);
        };
        const auto box = [&at](double dx, double dy, double w, double h) {
            return QRectF(at(dx, dy), at(dx + w, dy + h)).normalized();
        };
        const double angle = turned ? 180 : 0;

        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(body.topLeft(), body.bottomRight());
        g.setColorAt(0, colour.lighter(118));
        g.setColorAt(1, colour.darker(130));
        p.setPen(QPen(colour.darker(170), 0.8));
        p.setBrush(g);
        p.drawRoundedRect(body, 1.5, 1.5);
        p.setPen(QPen(QColor(255, 255, 255, 60), 0.7));
        p.drawLine(body.topLeft() + QPointF(1.5, 0.8), body.topRight() + QPointF(-1.5, 0.8));
        const QColor ink(246, 246, 240);
        // "ON" with its arrow sits on the lever side that means closed.
        text(p, QStringLiteral("ON"), at(-28, -10.8), font(5.8, true), ink, angle);
        p.setPen(QPen(ink, 0.8));
        p.drawLine(at(-21, -13), at(-21, -8.5));
        p.drawLine(at(-21, -13), at(-22.4, -11.4));
        p.drawLine(at(-21, -13), at(-19.6, -11.4));
        for (int i = 0; i < 8; ++i) {
            const double x = -28 + i * kPitch;
            const QRectF slot = box(x - 2.9, -8, 5.8, 15);
            QLinearGradient sg(slot.topLeft(), slot.bottomLeft());
            sg.setColorAt(0, QColor(20, 10, 10));
            sg.setColorAt(1, QColor(60, 30, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(sg);
            p.drawRect(slot);
            // Closed means pushed towards the ON edge.
            const double top = on[i] ? -8 + 0.6 : 7 - 7.6;
            const QRectF lever = box(x - 2.4, top, 4.8, 7);
            QLinearGradient lg(lever.topLeft(), lever.bottomRight());
            lg.setColorAt(0, QColor(255, 255, 252));
            lg.setColorAt(1, QColor(200, 200, 196));
            p.setBrush(lg);
            p.setPen(QPen(QColor(140, 140, 136), 0.5));
            p.drawRect(lever);
            p.setPen(QPen(QColor(170, 170, 166), 0.5));
            for (int k = 1; k < 4; ++k) {
                const double y = top + k * 1.7;
                p.drawLine(at(x - 2.4 + 0.8, y), at(x + 2.4 - 0.8, y));
            }
            text(p, QString::number(i + 1), at(x, 15 - 3.6), font(5.4, true), ink, angle);
        }
    });
}

void addElectrolytic(Board &b, QPointF c, double r, const QString &ref, QPointF refAt, const QColor &sleeve)
{
    b.silkscreen.push_back([=](QPainter &p) {
        p.setPen(QPen(kSilk, 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r + 1.8, r + 1.8);
        silk(p, QStringLiteral("+"), c + QPointF(-r - 4, -r + 1), 7);
        silk(p, ref, refAt);
    });
    b.shadowEllipse(c, r, r, 10);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
        g.setColorAt(0, sleeve.lighter(150));
        g.setColorAt(1, sleeve.darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        // Polarity stripe on the sleeve.
        p.setPen(QPen(QColor(205, 210, 220), r * 0.22, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(c.x() - r * 0.89, c.y() - r * 0.89, r * 1.78, r * 1.78), 120 * 16, 70 * 16);
        // Aluminium top with the vent cross.
        const double t = r * 0.72;
        QRadialGradient tg(c + QPointF(-t * 0.4, -t * 0.4), t * 1.4);
        tg.setColorAt(0, QColor(238, 240, 242));
        tg.setColorAt(1, QColor(150, 154, 160));
        p.setBrush(tg);
        p.setPen(QPen(QColor(90, 94, 100), 0.6));
        p.drawEllipse(c, t, t);
        p.setPen(QPen(QColor(120, 124, 130), 0.9));
        p.drawLine(c + QPointF(-t * 0.6, 0), c + QPointF(t * 0.6, 0));
        p.drawLine(c + QPointF(0, -t * 0.6), c + QPointF(0, t * 0.6));
    });
}

void addCeramic(Board &b, QPointF c, bool vertical, const QColor &col, const QString &ref = {}, QPointF refAt = {})
{
    const QPointF d = vertical ? QPointF(0, 4) : QPointF(4, 0);
    b.pads.push_back([=](QPainter &p) {
        drawPad(p, c - d, 2.4);
        drawPad(p, c + d, 2.4);
    });
    if (!ref.isEmpty())
        b.silkscreen.push_back([=](QPainter &p) { silk(p, ref, refAt, 5.8); });
    const double rx = vertical ? 3.2 : 5.2, ry = vertical ? 5.2 : 3.2;
    b.shadowEllipse(c, rx, ry, 3.5);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(c + QPointF(-1.2, -1.2), std::max(rx, ry) * 1.3);
        g.setColorAt(0, col.lighter(150));
        g.setColorAt(1, col.darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), 2.4, 2.4);
    });
}

void addResistor(Board &b, QPointF a, QPointF z, const std::array<QColor, 4> &bands,
                 const QColor &bodyCol = QColor(214, 196, 160))
{
    b.pads.push_back([=](QPainter &p) {
        drawPad(p, a, 2.5);
        drawPad(p, z, 2.5);
    });
    const QPointF c = (a + z) / 2;
    const double len = std::hypot(z.x() - a.x(), z.y() - a.y());
    const double angle = std::atan2(z.y() - a.y(), z.x() - a.x()) * 180 / M_PI;
    const bool vertical = std::abs(z.x() - a.x()) < 1;
    b.shadow(vertical ? QRectF(c.x() - 3, c.y() - 8, 6, 16) : QRectF(c.x() - 8, c.y() - 3, 16, 6), 3.5, 3);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(QPen(QColor(200, 200, 196), 1.2));
        p.drawLine(QPointF(-len / 2, 0), QPointF(len / 2, 0));
        QLinearGradient g(0, -3, 0, 3);
        g.setColorAt(0, bodyCol.lighter(125));
        g.setColorAt(0.35, bodyCol);
        g.setColorAt(1, bodyCol.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-8, -3, 16, 6), 2.6, 2.6);
        const double xs[4] = {-5, -2.4, 0.2, 4.6};
        for (int i = 0; i < 4; ++i) {
            QLinearGradient bg(0, -3, 0, 3);
            bg.setColorAt(0, bands[i].lighter(130));
            bg.setColorAt(1, bands[i].darker(150));
            p.setBrush(bg);
            p.drawRect(QRectF(xs[i], -2.9, 1.5, 5.8));
        }
        p.restore();
    });
}

void addSip(Board &b, QPointF leftPin, int pins, const QString &mark, const QString &ref, QPointF refAt)
{
    b.pads.push_back([=](QPainter &p) {
        for (int i = 0; i < pins; ++i)
            drawPad(p, leftPin + QPointF(i * kPitch, 0), 2.6, i == 0);
    });
    b.silkscreen.push_back([=](QPainter &p) { silk(p, ref, refAt); });
    const QRectF body(leftPin.x() - 4.5, leftPin.y() - 3.2, (pins - 1) * kPitch + 9, 6.4);
    b.shadow(body, 9, 1);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(body.topLeft(), body.bottomLeft());
        g.setColorAt(0, QColor(70, 68, 64));
        g.setColorAt(0.4, QColor(36, 35, 33));
        g.setColorAt(1, QColor(16, 16, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(body, 1.6, 1.6);
        p.setBrush(QColor(225, 225, 215));
        p.drawEllipse(QPointF(body.left() + 3, body.center().y()), 1, 1);
        text(p, mark, body.center() + QPointF(2, 0), font(5.2, true), QColor(220, 220, 210));
    });
}

void addFilmCap(Board &b, QRectF r, const QString &mark)
{
    b.pads.push_back([=](QPainter &p) {
        drawPad(p, {r.center().x(), r.top() - 1.5}, 2.4);
        drawPad(p, {r.center().x(), r.bottom() + 1.5}, 2.4);
    });
    b.shadow(r, 6, 1.5);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(236, 206, 70));
        g.setColorAt(1, QColor(176, 140, 30));
        p.setPen(QPen(QColor(140, 110, 20), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(r, 1.4, 1.4);
        text(p, mark, r.center(), font(4.8, true), QColor(40, 34, 20), -90);
    });
}

void addMountingHole(Board &b, QPointF c)
{
    b.pads.push_back([=](QPainter &p) {
        drawPad(p, c, 7.5);
        p.setBrush(QColor(236, 236, 233));
        p.setPen(QPen(QColor(110, 110, 106), 0.8));
        p.drawEllipse(c, 4.3, 4.3);
    });
}

// The interrupt header leaves the factory with no shunt fitted: every pair
// of posts stands open until the user picks a level.
void addIrqJumpers(Board &b)
{
    static const char *labels[11] = {"15", "14", "12", "11", "10", "7", "6", "5", "4", "3", "2"};
    const double y0 = 273, h = 15;
    auto cx = [](int i) { return kIrqJumperRect.left() + 8.0 + i * 10; };
    b.silkscreen.push_back([=](QPainter &p) {
        for (int i = 0; i < 11; ++i)
            silk(p, QString::fromLatin1(labels[i]), {cx(i), 294.0}, 6.6, 0, true);
        silk(p, QStringLiteral("IRQ"), {125.0, 280.5}, 7, 0, true);
        silk(p, QStringLiteral("JP1"), {125.0, 289.5}, 5.8);
    });
    for (int i = 0; i < 11; ++i)
        b.shadow(QRectF(cx(i) - 4, y0, 8, h), 5, 0.8);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 11; ++i) {
            const QRectF base(cx(i) - 4, y0, 8, h);
            QLinearGradient g(base.topLeft(), base.bottomRight());
            g.setColorAt(0, QColor(48, 48, 50));
            g.setColorAt(1, QColor(16, 16, 18));
            p.setPen(QPen(QColor(8, 8, 8), 0.6));
            p.setBrush(g);
            p.drawRect(base);
            for (double py : {y0 + 4, y0 + 11}) {
                const QRectF post(cx(i) - 1.4, py - 1.4, 2.8, 2.8);
                QLinearGradient pg(post.topLeft(), post.bottomRight());
                pg.setColorAt(0, QColor(255, 236, 160));
                pg.setColorAt(0.5, QColor(214, 172, 70));
                pg.setColorAt(1, QColor(130, 96, 30));
                p.setPen(Qt::NoPen);
                p.setBrush(pg);
                p.drawRect(post);
            }
        }
    });
}

// Right-angle D-sub body behind the bracket, with its two staggered rows of
// bent leads going down into the board.
constexpr int kConnRows = 19;
double connRowY(int i)
{
    return 118 + i * 9.0;
}
QPointF connPadA(int i)
{
    return {507, connRowY(i)};
} // 19 pins
QPointF connPadB(int i)
{
    return {515, connRowY(i) + 4.5};
} // 18 pins

void addConnectorBody(Board &b)
{
    b.pads.push_back([](QPainter &p) {
        for (int i = 0; i < kConnRows; ++i) {
            drawPad(p, connPadA(i), 2.6, i == 0);
            if (i < kConnRows - 1)
                drawPad(p, connPadB(i), 2.6);
        }
    });
    b.silkscreen.push_back([](QPainter &p) {
        silk(p, QStringLiteral("J1"), {514, 106}, 6.5);
        silk(p, QStringLiteral("1"), {500, 118}, 5.5);
    });
    const QRectF body(522, 100, 34, 212);
    b.shadow(body, 12, 1);
    b.parts.push_back([body](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < kConnRows; ++i) {
            for (int row = 0; row < 2; ++row) {
                if (row == 1 && i == kConnRows - 1)
                    continue;
                const QPointF q = row == 0 ? connPadA(i) : connPadB(i);
                QLinearGradient g(0, q.y() - 1, 0, q.y() + 1);
                g.setColorAt(0, QColor(240, 240, 236));
                g.setColorAt(1, QColor(130, 130, 126));
                p.setBrush(g);
                p.drawRect(QRectF(q.x(), q.y() - 0.9, body.left() - q.x(), 1.8));
            }
        }
        QLinearGradient g(body.topLeft(), body.topRight());
        g.setColorAt(0, QColor(52, 52, 54));
        g.setColorAt(0.5, QColor(30, 30, 32));
        g.setColorAt(1, QColor(18, 18, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(10, 10, 10), 0.8));
        p.drawRect(body);
        p.setPen(QPen(QColor(255, 255, 255, 35), 0.8));
        for (double y = body.top() + 14; y < body.bottom() - 10; y += 22)
            p.drawLine(QPointF(body.left() + 3, y), QPointF(body.right() - 3, y));
        // Board-lock brackets at both ends.
        for (double y : {body.top() - 4, body.bottom() - 10}) {
            const QRectF lock(body.left() + 4, y, 28, 14);
            QLinearGradient lg(lock.topLeft(), lock.bottomRight());
            lg.setColorAt(0, QColor(220, 222, 224));
            lg.setColorAt(1, QColor(130, 132, 136));
            p.setBrush(lg);
            p.setPen(QPen(QColor(90, 92, 96), 0.6));
            p.drawRect(lock);
            p.setBrush(QColor(60, 62, 66));
            p.drawEllipse(lock.center(), 2.6, 2.6);
        }
    });
}

// Pins that carry nothing to another part still get a short run to a via:
// the back layer carries them on, and a board with bare pins looks fake.
void addStubs(Board &b, const Dip &d, Rng &rng)
{
    for (int k = 0; k < 2 * d.n; ++k) {
        const QPointF q = d.pin(k);
        bool taken = false;
        for (const auto &t : b.traces) {
            for (const QPointF &e : {t.pts.front(), t.pts.back()})
                taken = taken || (std::abs(e.x() - q.x()) < 1.5 && std::abs(e.y() - q.y()) < 1.5);
        }
        if (taken || rng.uni() < 0.35)
            continue;
        const double dir = q.y() < d.c.y() ? -1 : 1;
        const double a = rng.range(4, 9);
        const double side = rng.uni() < 0.5 ? -1 : 1;
        const double diag = rng.uni() < 0.6 ? 4 : 0;
        const QPointF v(q.x() + side * diag, q.y() + dir * (a + diag));
        b.trace({q, {q.x(), q.y() + dir * a}, v});
        b.via(v);
    }
}

void addOscillator(Board &b, QRectF r, const QString &mark)
{
    b.pads.push_back([=](QPainter &p) {
        for (QPointF c : {r.topLeft() + QPointF(4, 3), r.topRight() + QPointF(-4, 3), r.bottomLeft() + QPointF(4, -3),
                          r.bottomRight() + QPointF(-4, -3)})
            drawPad(p, c, 2.6);
    });
    b.silkscreen.push_back([=](QPainter &p) {
        p.setPen(QPen(kSilk, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-2, -2, 2, 2));
        silk(p, QStringLiteral("X1"), {r.right() + 8, r.center().y()}, 6.2);
    });
    b.shadow(r, 7, 3);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath can;
        can.addRoundedRect(r, 3.5, 3.5);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(238, 240, 242));
        g.setColorAt(0.45, QColor(188, 192, 196));
        g.setColorAt(1, QColor(140, 144, 150));
        p.setPen(QPen(QColor(100, 104, 110), 0.8));
        p.setBrush(g);
        p.drawPath(can);
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 2.5, 2.5);
        // Pin-1 corner is square on these cans; a dot marks it as well.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 62, 66));
        p.drawEllipse(QPointF(r.left() + 4, r.bottom() - 4), 1.1, 1.1);
        const QColor ink(40, 42, 46, 200);
        text(p, QStringLiteral("QXO-4"), r.center() + QPointF(0, -3.5), font(6.4, true), ink);
        text(p, mark, r.center() + QPointF(0, 4), font(6), ink);
    });
}

// Serial-number label stuck on at final test.
void addSticker(Board &b, QRectF r, double angle, Rng &rng)
{
    std::vector<std::pair<double, double>> bars;
    for (double x = 3; x < r.width() - 3;) {
        const double w = 0.6 + rng.below(3) * 0.55;
        bars.push_back({x, w});
        x += w + 0.6 + rng.below(3) * 0.55;
    }
    b.shadow(r, 1.5, 0.5);
    b.parts.push_back([=](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        p.translate(r.center());
        p.rotate(angle);
        const QRectF l(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        p.setPen(QPen(QColor(200, 198, 188), 0.5));
        p.setBrush(QColor(244, 242, 232));
        p.drawRect(l);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        for (const auto &[x, w] : bars)
            p.drawRect(QRectF(l.left() + x, l.top() + 2, w, 7));
        text(p, QStringLiteral("S/N 04127"), {0, l.bottom() - 3.6}, font(5.4, true), QColor(30, 30, 30));
        p.restore();
    });
}

// ---------------------------------------------------------------------------
// Image processing

std::vector<float> maskOf(const std::function<void(QPainter &)> &paint)
{
    const int w = PixW(), h = PixH();
    QImage m(w, h, QImage::Format_Grayscale8);
    m.fill(0);
    {
        QPainter p(&m);
        layoutCoordinates(p);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    std::vector<float> out(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar *row = m.constScanLine(y);
        for (int x = 0; x < w; ++x)
            out[size_t(y) * w + x] = row[x] / 255.0f;
    }
    return out;
}

void boxBlur(std::vector<float> &a, int r)
{
    const int w = PixW(), h = PixH();
    r *= Scale; // the radius is in layout units
    std::vector<float> tmp(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            double sum = 0;
            for (int x = -r; x <= r; ++x)
                sum += a[size_t(y) * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                tmp[size_t(y) * w + x] = float(sum / (2 * r + 1));
                sum += a[size_t(y) * w + std::min(x + r + 1, w - 1)];
                sum -= a[size_t(y) * w + std::max(x - r, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int y = -r; y <= r; ++y)
                sum += tmp[size_t(std::clamp(y, 0, h - 1)) * w + x];
            for (int y = 0; y < h; ++y) {
                a[size_t(y) * w + x] = float(sum / (2 * r + 1));
                sum += tmp[size_t(std::min(y + r + 1, h - 1)) * w + x];
                sum -= tmp[size_t(std::max(y - r, 0)) * w + x];
            }
        }
    }
}

void darken(QImage &img, const std::vector<float> &m, double strength)
{
    const int w = PixW(), h = PixH();
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double k = 1.0 - strength * m[size_t(y) * w + x];
            const QRgb c = row[x];
            row[x] = qRgb(int(qRed(c) * k), int(qGreen(c) * k), int(qBlue(c) * k));
        }
    }
}

// Smooth value noise, used for the uneven solder mask and for lighting.
class ValueNoise {
public:
    ValueNoise(Rng &rng, double cell) : cell_(cell)
    {
        gw_ = int(W / cell) + 2;
        gh_ = int(H / cell) + 2;
        v_.resize(size_t(gw_) * gh_);
        for (auto &v : v_)
            v = float(rng.uni() * 2 - 1);
    }
    double at(double x, double y) const
    {
        const double fx = x / cell_, fy = y / cell_;
        const int ix = int(fx), iy = int(fy);
        double tx = fx - ix, ty = fy - iy;
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        auto g = [&](int a, int b) { return v_[size_t(b) * gw_ + a]; };
        const double top = g(ix, iy) * (1 - tx) + g(ix + 1, iy) * tx;
        const double bot = g(ix, iy + 1) * (1 - tx) + g(ix + 1, iy + 1) * tx;
        return top * (1 - ty) + bot * ty;
    }

private:
    double cell_;
    int gw_, gh_;
    std::vector<float> v_;
};

QPainterPath boardOutline()
{
    // The left edge runs past the frame: the picture is a crop of the card.
    QPainterPath p;
    const double t16a = 94, t16b = 246, t8a = 256, t8b = 514, ch = 4;
    p.moveTo(-10, kBoardTop);
    p.lineTo(kBoardRight, kBoardTop);
    p.lineTo(kBoardRight, kBoardBottom);
    p.lineTo(t8b, kBoardBottom);
    p.lineTo(t8b, kTabBottom - ch);
    p.lineTo(t8b - ch, kTabBottom);
    p.lineTo(t8a + ch, kTabBottom);
    p.lineTo(t8a, kTabBottom - ch);
    p.lineTo(t8a, kBoardBottom + 4);
    p.lineTo(t16b, kBoardBottom + 4);
    p.lineTo(t16b, kTabBottom - ch);
    p.lineTo(t16b - ch, kTabBottom);
    p.lineTo(t16a + ch, kTabBottom);
    p.lineTo(t16a, kTabBottom - ch);
    p.lineTo(t16a, kBoardBottom);
    p.lineTo(-10, kBoardBottom);
    p.closeSubpath();
    return p;
}

double fingerX16(int i)
{
    return 101 + i * kPitch;
}
double fingerX8(int i)
{
    return 263 + i * kPitch;
}

void drawFingers(QPainter &p)
{
    auto finger = [&p](double cx) {
        const QRectF f(cx - 2.9, kBoardBottom + 7, 5.8, kTabBottom - kBoardBottom - 10);
        QLinearGradient g(f.topLeft(), f.topRight());
        g.setColorAt(0, QColor(176, 132, 48));
        g.setColorAt(0.35, QColor(250, 214, 120));
        g.setColorAt(0.6, QColor(222, 176, 74));
        g.setColorAt(1, QColor(150, 108, 36));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(f, 1.2, 1.2);
        p.setBrush(QColor(255, 240, 190, 90));
        p.drawRect(QRectF(f.left() + 1.2, f.top() + 2, 1.1, f.height() - 4));
    };
    for (int i = 0; i < 18; ++i)
        finger(fingerX16(i));
    for (int i = 0; i < 31; ++i)
        finger(fingerX8(i));
}

void drawBracket(QPainter &p, Rng &rng)
{
    p.setRenderHint(QPainter::Antialiasing);
    const double l = 557, r = 591;
    QPainterPath shape;
    shape.moveTo(l - 4, 4);
    shape.lineTo(598, 4);
    shape.lineTo(598, 11);
    shape.lineTo(590, 11);
    shape.arcTo(QRectF(586, 11, 8, 7), 90, 180);
    shape.lineTo(598, 18);
    shape.lineTo(598, 24);
    shape.lineTo(r, 24);
    shape.lineTo(r, 382);
    shape.lineTo(583, 392);
    shape.lineTo(583, 407);
    shape.lineTo(567, 407);
    shape.lineTo(567, 392);
    shape.lineTo(l, 382);
    shape.lineTo(l, 24);
    shape.lineTo(l - 4, 24);
    shape.closeSubpath();

    QLinearGradient g(l, 0, r, 0);
    g.setColorAt(0, QColor(128, 132, 138));
    g.setColorAt(0.08, QColor(214, 218, 222));
    g.setColorAt(0.45, QColor(186, 190, 195));
    g.setColorAt(0.85, QColor(222, 225, 228));
    g.setColorAt(1, QColor(136, 140, 146));
    p.setPen(QPen(QColor(96, 100, 106), 0.8));
    p.setBrush(g);
    p.drawPath(shape);

    // Brushed finish.
    p.save();
    p.setClipPath(shape);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(l, 598);
        const int a = 10 + rng.below(22);
        p.setPen(QPen(rng.uni() < 0.5 ? QColor(255, 255, 255, a) : QColor(0, 0, 0, a), 0.6));
        const double y = rng.range(0, 300);
        p.drawLine(QPointF(x, y), QPointF(x + rng.range(-0.4, 0.4), y + rng.range(60, 200)));
    }
    p.restore();
    // Fold line of the top flange.
    p.setPen(QPen(QColor(110, 114, 120), 1));
    p.drawLine(QPointF(l, 24), QPointF(r, 24));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(l, 25.2), QPointF(r, 25.2));

    // Connector flange, screw locks and the D-shaped shell.
    const QRectF flange(559.5, 94, 29, 222);
    QLinearGradient fg(flange.topLeft(), flange.topRight());
    fg.setColorAt(0, QColor(170, 174, 178));
    fg.setColorAt(0.3, QColor(232, 234, 236));
    fg.setColorAt(1, QColor(150, 154, 160));
    p.setBrush(fg);
    p.setPen(QPen(QColor(96, 100, 106), 0.8));
    p.drawRoundedRect(flange, 2, 2);

    for (double y : {104.0, 306.0}) {
        const QPointF c(574, y);
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) {
            const double a = (30 + 60 * k) * M_PI / 180;
            hex << c + QPointF(6.8 * std::cos(a), 6.8 * std::sin(a));
        }
        QLinearGradient hg(c - QPointF(6, 6), c + QPointF(6, 6));
        hg.setColorAt(0, QColor(246, 246, 246));
        hg.setColorAt(1, QColor(120, 122, 126));
        p.setBrush(hg);
        p.setPen(QPen(QColor(80, 82, 86), 0.7));
        p.drawPolygon(hex);
        QRadialGradient th(c, 3.2);
        th.setColorAt(0, QColor(20, 20, 22));
        th.setColorAt(1, QColor(90, 92, 96));
        p.setBrush(th);
        p.drawEllipse(c, 3, 3);
    }

    QPolygonF shell;
    shell << QPointF(565, 116) << QPointF(583, 124) << QPointF(583, 286) << QPointF(565, 294);
    QPainterPath sp;
    sp.addPolygon(shell);
    sp.closeSubpath();
    QPainterPathStroker st;
    st.setWidth(5);
    st.setJoinStyle(Qt::RoundJoin);
    const QPainterPath rounded = st.createStroke(sp).united(sp);
    QLinearGradient sg(565, 0, 583, 0);
    sg.setColorAt(0, QColor(246, 248, 250));
    sg.setColorAt(0.5, QColor(176, 180, 186));
    sg.setColorAt(1, QColor(224, 226, 230));
    p.setBrush(sg);
    p.setPen(QPen(QColor(70, 72, 78), 0.8));
    p.drawPath(rounded);
    // Insulator with the socket contacts.
    QPolygonF ins;
    ins << QPointF(567, 120) << QPointF(581, 126) << QPointF(581, 284) << QPointF(567, 290);
    p.setBrush(QColor(34, 34, 36));
    p.setPen(QPen(QColor(10, 10, 12), 0.6));
    p.drawPolygon(ins);
    for (int i = 0; i < 19; ++i) {
        const QPointF a(570.5, 124 + i * 9.0);
        p.setBrush(QColor(10, 10, 10));
        p.setPen(QPen(QColor(120, 110, 80), 0.6));
        p.drawEllipse(a, 1.5, 1.5);
        if (i < 18) {
            const QPointF b(577.5, 128.5 + i * 9.0);
            p.drawEllipse(b, 1.5, 1.5);
        }
    }
}

bool writeJpeg(const QImage &src, const char *path)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB888);
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(img.width());
    c.image_height = JDIMENSION(img.height());
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 88, TRUE);
    c.dct_method = JDCT_ISLOW;
    c.optimize_coding = TRUE;
    // Full-resolution chroma keeps the thin white silkscreen on green crisp.
    for (int i = 0; i < c.num_components; ++i) {
        c.comp_info[i].h_samp_factor = 1;
        c.comp_info[i].v_samp_factor = 1;
    }
    // Progressive, in the fewest scans there can be: the DC of all three
    // components, then each component's AC in full. Successive approximation
    // (refining the coefficients a bit at a time in later scans, as the
    // library's standard script does) saves 3 % of the file and nearly doubles
    // the decoding time; the decoded pixels are the same either way.
    static const jpeg_scan_info kScans[] = {
        {3, {0, 1, 2}, 0, 0, 0, 0},
        {1, {0}, 1, 63, 0, 0},
        {1, {1}, 1, 63, 0, 0},
        {1, {2}, 1, 63, 0, 0},
    };
    c.scan_info = kScans;
    c.num_scans = int(std::size(kScans));
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(img.constScanLine(int(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(f) == 0;
}

// ---------------------------------------------------------------------------

void layoutTraces(Board &b, const Dip &u1, const Dip &u2, const Dip &u11, const Dip &u9, const Dip &u6,
                  const std::vector<Dip> &optos, const Dip &u5, const Dip &u8, const Dip &u3, const Dip &u4, Rng &rng)
{
    const double fingerTop = kBoardBottom + 7;
    std::vector<bool> used16(18), used8(31);

    // Bus pins of the buffers and latches run straight down to the edge.
    auto toFingers = [&](const Dip &d, bool eightBit, int first, int count) {
        auto &used = eightBit ? used8 : used16;
        for (int i = first; i < first + count; ++i) {
            const QPointF pin = d.bottom(i);
            int best = -1;
            double bestD = 1e9;
            for (int f = 0; f < int(used.size()); ++f) {
                const double fx = eightBit ? fingerX8(f) : fingerX16(f);
                if (!used[f] && std::abs(fx - pin.x()) < bestD) {
                    bestD = std::abs(fx - pin.x());
                    best = f;
                }
            }
            if (best < 0)
                continue;
            used[best] = true;
            const double fx = eightBit ? fingerX8(best) : fingerX16(best);
            const double dx = std::abs(fx - pin.x());
            b.trace({{fx, fingerTop}, {fx, kBoardBottom - 2}, {pin.x(), kBoardBottom - 2 - dx}, pin});
        }
    };
    toFingers(u1, false, 1, 8);
    toFingers(u2, true, 1, 8);
    toFingers(u11, true, 1, 8);

    // Everything else on the edge drops to a via right away; ground and
    // supply fingers get fat tracks.
    auto rest = [&](bool eightBit) {
        auto &used = eightBit ? used8 : used16;
        for (int f = 0; f < int(used.size()); ++f) {
            if (used[f])
                continue;
            const double fx = eightBit ? fingerX8(f) : fingerX16(f);
            if (rng.uni() < 0.18)
                continue;
            const bool power = eightBit ? (f == 0 || f == 2 || f == 8 || f == 30) : (f == 17);
            const double vy = kBoardBottom - 4 - (f % 3) * 5.5;
            b.trace({{fx, fingerTop}, {fx, vy}}, power ? 3.2 : 1.3);
            b.via({fx, vy});
        }
    };
    rest(false);
    rest(true);

    // Data bus: transceiver to the port chip.
    for (int i = 0; i < 8; ++i) {
        const QPointF s = u1.top(i + 1), t = u9.bottom(i);
        const double dx = t.x() - s.x();
        b.trace({s, {s.x(), s.y() - 3}, {t.x(), s.y() - 3 - std::abs(dx)}, t});
    }
    // Latch outputs up to the port chip.
    for (int i = 0; i < 8; ++i) {
        const QPointF s = u2.top(i + 1), t = u9.bottom(i + 10);
        const double dx = t.x() - s.x();
        const double knee = std::max(t.y() + 2, s.y() - 3 - std::abs(dx));
        b.trace({s, {s.x(), s.y() - 3}, {t.x(), knee}, t});
    }
    // Input buffer up to the Schmitt triggers.
    for (int i = 0; i < 8; ++i) {
        const QPointF s = u11.top(i + 1);
        const Dip &d = i < 4 ? u5 : u8;
        const QPointF t = d.bottom(i < 4 ? i + 1 : i - 3);
        const double y = 288 + (i % 4) * 3.0;
        b.trace({s, {s.x(), y + (i < 4 ? 2 : 0)}, {t.x(), y}, t});
    }
    // Port chip to the filter switch.
    for (int i = 0; i < 8; ++i) {
        const QPointF s = u9.top(i);
        const double tx = 151.5 + i * kPitch;
        b.trace({s, {s.x(), s.y() - 10}, {tx, s.y() - 10 - std::abs(tx - s.x())}, {tx, 132}});
    }
    // Port chip to the relay driver.
    for (int i = 0; i < 8; ++i) {
        const QPointF s = u9.top(10 + i), t = u6.bottom(i);
        b.trace({s, {s.x(), s.y() - 12}, {t.x(), s.y() - 12 - std::abs(t.x() - s.x())}, t});
    }
    // Driver outputs fan out to the coils.
    for (int i = 0; i < 8; ++i) {
        const QPointF s = u6.top(7 - i);
        const double tx = 232 + i * 35 + 5;
        const double cy = 91 + (7 - i) * 2.2;
        b.trace({s, {s.x(), cy}, {tx, cy}, {tx, 78}});
    }
    // Contacts to the connector, fanned into a bus along the top.
    for (int i = 0; i < 8; ++i) {
        const double sx = 232 + i * 35 + 26;
        const double vy = 88 + (i % 2) * 2;
        b.trace({{sx, 78.5}, {sx, vy}});
        b.via({sx + 0.01, vy});
    }
    // Connector inputs to the optocouplers.
    for (int k = 0; k < 8; ++k) {
        const Dip &o = optos[k / 2];
        const QPointF t = o.bottom(k % 2 == 0 ? 0 : 2);
        const int row = 9 - k;
        const QPointF s = connPadA(row);
        b.trace({s, {t.x() + 6, s.y()}, {t.x(), s.y() - 6}, t});
    }
    // Opto outputs back to the buffer side, down through the filter row.
    for (int k = 0; k < 4; ++k) {
        const Dip &o = optos[k];
        b.trace({o.top(1), {o.top(1).x(), 98}, {o.top(1).x() + 10, 98}});
        b.via({o.top(1).x() + 10, 98});
    }
    // Remaining connector pins: commons and spares to vias.
    for (int i = 10; i < kConnRows; ++i) {
        const QPointF s = connPadA(i);
        const double x = 488 - (i % 3) * 6;
        b.trace({s, {x, s.y()}});
        b.via({x, s.y()});
    }
    for (int i = 0; i < kConnRows - 1; i += 2) {
        const QPointF s = connPadB(i);
        b.trace({s, {s.x(), s.y() + 2.2}, {s.x() - 4, s.y() + 2.2}});
    }
    // Address compare: switch, pull-ups and comparator.
    for (int i = 0; i < 8; ++i) {
        const double x = 45.5 - 28 + i * kPitch;
        const QPointF t = u3.bottom(i + 1);
        b.trace({{x, 232}, {x, 214}, {t.x(), 214 - std::abs(t.x() - x)}, t});
    }
    // Decoder outputs down the gap beside the resistor packs to the
    // comparator; the outermost track always takes the outer lane so that
    // nothing crosses.
    for (int i = 0; i < 6; ++i) {
        const QPointF s = u4.bottom(i), t = u3.top(i + 2);
        const double y = 66 + 3.0 * (5 - i), x = 122 + 3.0 * i, z = 141 + 2.6 * i;
        b.trace({s, {s.x(), y}, {x, y}, {x, z}, {t.x(), z}, t}, 1.2);
    }
    // Each interrupt jumper drops to the back layer right below its header.
    for (int i = 0; i < 11; ++i) {
        const double x = 8 + i * 10.0;
        const double y = 301;
        b.trace({{x, 285}, {x, y}, {x + 2, y + 2}});
        b.via({x + 2, y + 2});
    }
    {
        // Common side of the jumper row, squeezed between switch and header.
        b.trace({{84, 268.5}, {138, 268.5}, {u9.bottom(0).x() - 8, 279}}, 1.3);
        b.via({84, 268.5});
    }
    // Supply rails along the top and the left.
    b.trace({{4, 17}, {548, 17}, {548, 94}}, 3.0);
    b.trace({{4, 17}, {4, 205}}, 3.0);
    b.trace({{u4.pin(6).x(), u4.pin(6).y()}, {u4.pin(6).x(), 74}, {4, 74}}, 2.4);
    // Assorted short stitches so the copper does not look too tidy.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(120, 480), y = rng.range(140, 215);
        const double len = rng.range(8, 26);
        if (rng.uni() < 0.5)
            b.trace({{x, y}, {x + len, y}, {x + len + 4, y + 4}});
        else
            b.trace({{x, y}, {x, y + len * 0.6}});
        b.via({x, y});
    }
}

} // namespace

int main(int argc, char **argv)
{
    // board-photo [--scale N] OUTPUT.jpg
    const char *output = argc == 2 ? argv[1] : argc == 4 ? argv[3] : nullptr;
    if (argc == 4)
        Scale = std::string_view(argv[1]) == "--scale" ? std::atoi(argv[2]) : 0;
    if (!output || Scale < 1 || Scale > 4) {
        std::fprintf(stderr, "usage: %s [--scale 1..4] OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    if (!readCircles(SETTINGS_FORM_FILE))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    Rng rng(0x51524c2d38ULL);
    QImage img(PixW(), PixH(), QImage::Format_RGB32);

    // Backdrop: soft white card stock, lit from the top left.
    {
        QPainter p(&img);
        layoutCoordinates(p);
        QLinearGradient g(0, 0, W, H);
        g.setColorAt(0, QColor(250, 250, 249));
        g.setColorAt(1, QColor(234, 234, 232));
        p.fillRect(QRect(0, 0, W, H), g);
    }
    const QPainterPath outline = boardOutline();
    const QPainterPath bracketArea = [] {
        QPainterPath p;
        p.addRect(QRectF(553, 4, 45, 20));
        p.addRect(QRectF(557, 4, 34, 380));
        p.addRect(QRectF(567, 380, 16, 27));
        return p;
    }();
    {
        auto m = maskOf([&](QPainter &p) {
            p.translate(4, 6);
            p.fillPath(outline, Qt::white);
            p.fillPath(bracketArea, Qt::white);
        });
        boxBlur(m, 4);
        darken(img, m, 0.32);
    }

    // Components: positions chosen to match the UI highlight rectangles.
    Board b;
    const Dip u1{{162, 318}, 10, false};  // bus transceiver
    const Dip u2{{278, 318}, 10, false};  // relay latch
    const Dip u11{{392, 318}, 10, false}; // input buffer
    const Dip u9{{232, 250}, 20, true};   // port chip
    const Dip u5{{370, 250}, 7, false};   // Schmitt triggers
    const Dip u8{{450, 250}, 8, false};
    const Dip u3{{54, 172}, 10, false}; // address comparator
    const Dip u4{{52, 50}, 7, false};   // decoder
    const Dip u6{{274, 122}, 9, false}; // relay driver
    std::vector<Dip> optos;
    for (int i = 0; i < 4; ++i)
        optos.push_back({{345.0 + i * 42, 122}, 4, false});

    layoutTraces(b, u1, u2, u11, u9, u6, optos, u5, u8, u3, u4, rng);
    for (const Dip *d : {&u1, &u2, &u11, &u9, &u5, &u8, &u3, &u4, &u6})
        addStubs(b, *d, rng);

    addDip(b, u1, "QHC245N", "9418", "U1", {120 - 10, 318});
    addDip(b, u2, "QHC273N", "9422", "U2", {278, 302 - 3.5});
    addDip(b, u11, "QHC541N", "9417", "U11", {392, 302 - 3.5});
    addDip(b, u9, "QPI-40A", "9409  K3", "U9", {232, 219}, true);
    addDip(b, u5, "QHC14N", "9420", "U5", {370, 231});
    addDip(b, u8, "QHC4538", "9402", "U8", {450, 231});
    addDip(b, u3, "QHC688N", "9416", "U3", {100, 172});
    addDip(b, u4, "QHC138N", "9421", "U4", {92, 50});
    addDip(b, u6, "QDA803A", "9411", "U6", {274, 142});
    for (int i = 0; i < 4; ++i)
        addDip(b, optos[i], "QPC827", "9410", QStringLiteral("U%1").arg(i + 12), optos[i].c + QPointF(0, 20));

    for (int i = 0; i < 8; ++i)
        addRelay(b, QRectF(232 + i * 35, 20, 31, 58), QStringLiteral("K%1").arg(i + 1));

    // SW1 is shown set to the shipped base address, 200h. Position k + 1 sets
    // address line A(k + 2); a closed switch pulls the comparator input low,
    // so a 0 bit is ON. The switch is mounted turned by half a turn: A9 sits
    // on the left, A2 on the right, and the ON edge faces down.
    constexpr unsigned kShippedBaseAddress = 0x200;
    std::array<bool, 8> addressOn{};
    for (int k = 0; k < 8; ++k)
        addressOn[size_t(k)] = ((kShippedBaseAddress >> (k + 2)) & 1) == 0;
    addDipSwitch(b, kAddressSwitchRect.center() + QPointF(0, 1.5), addressOn, QColor(196, 34, 36), true);
    // SW2, the input filters, ships with every filter off; position k + 1 is F(k).
    addDipSwitch(b, kFilterSwitchRect.center() + QPointF(0, 0.5), {}, QColor(196, 34, 36));
    b.silkscreen.push_back([](QPainter &p) {
        silk(p, QStringLiteral("BASE ADDRESS"), {45.5, 215.5}, 6.8, 0, true);
        for (int i = 0; i < 8; ++i)
            silk(p, QStringLiteral("A%1").arg(9 - i), {45.5 - 28 + i * kPitch, 227.5}, 5.8, 0, true);
        silk(p, QStringLiteral("SW1"), {93, 243}, 6.2);
        silk(p, QStringLiteral("FILTER"), {162, 100.5}, 6.8, 0, true);
        silk(p, QStringLiteral("SW2"), {205, 100.5}, 6.2);
        for (int i = 0; i < 8; ++i)
            silk(p, QStringLiteral("F%1").arg(i), {179.5 - 28 + i * kPitch, 140}, 5.8, 0, true);
    });
    addIrqJumpers(b);

    addConnectorBody(b);
    addMountingHole(b, {537, 30});
    addMountingHole(b, {537, 334});

    // Input filter network: series resistors and selectable film caps.
    for (int i = 0; i < 8; ++i) {
        const double x = 330 + i * 20;
        addResistor(b, {x, 164}, {x, 184},
                    {QColor(190, 20, 20), QColor(20, 20, 20), QColor(230, 120, 20), QColor(200, 160, 40)},
                    QColor(140, 180, 210));
        addFilmCap(b, QRectF(x + 5, 194, 9, 16), QStringLiteral("104"));
    }
    b.silkscreen.push_back([](QPainter &p) {
        silk(p, QStringLiteral("R1"), {330, 155.5}, 5.6);
        silk(p, QStringLiteral("R8"), {470, 155.5}, 5.6);
        silk(p, QStringLiteral("C11"), {322, 202}, 5.6);
        silk(p, QStringLiteral("C18"), {494, 202}, 5.6);
    });
    addSip(b, {20, 200}, 9, "Q103G", "RN2", {96, 200});
    addSip(b, {20, 120}, 9, "Q472G", "RN1", {96, 120});
    addResistor(b, {16, 96}, {40, 96},
                {QColor(120, 60, 20), QColor(20, 20, 20), QColor(190, 20, 20), QColor(200, 160, 40)});
    addResistor(b, {56, 96}, {80, 96},
                {QColor(240, 200, 20), QColor(120, 60, 200), QColor(190, 20, 20), QColor(200, 160, 40)});

    addElectrolytic(b, {122, 246}, 11, "C1", {122, 263}, QColor(28, 40, 90));
    addElectrolytic(b, {478, 320}, 9, "C6", {478, 336}, QColor(28, 40, 90));
    addOscillator(b, QRectF(160, 34, 36, 26), QStringLiteral("4.000"));
    addSticker(b, QRectF(438, 278, 48, 17), -1.5, rng);
    addElectrolytic(b, {126, 40}, 13, "C2", {126, 62}, QColor(28, 40, 90));
    const QColor blue(70, 110, 190);
    addCeramic(b, {110, 318}, true, blue);
    addCeramic(b, {228, 330}, true, blue);
    addCeramic(b, {340, 330}, true, blue);
    addCeramic(b, {318, 250}, true, blue);
    addCeramic(b, {412, 250}, true, blue);
    addCeramic(b, {492, 250}, true, blue);
    addCeramic(b, {102, 172}, true, blue, "C5", {110, 182});
    addCeramic(b, {225, 122}, true, QColor(220, 150, 40));
    addCeramic(b, {18, 50}, true, blue);
    addCeramic(b, {150, 80}, false, QColor(220, 150, 40), "C3", {150, 90});
    addCeramic(b, {214, 40}, true, QColor(220, 150, 40), "C4", {214, 53});

    b.silkscreen.push_back([](QPainter &p) {
        text(p, QStringLiteral("QRL-8"), {40, 320}, font(17, true, false, "Liberation Sans"), kSilk);
        silk(p, QStringLiteral("8 RELAY / 8 INPUT"), {40, 334}, 6.2);
        silk(p, QStringLiteral("REV B"), {40, 343}, 6.2);
        // Polarity and test marks.
        silk(p, QStringLiteral("+5V"), {20, 66}, 5.8);
        silk(p, QStringLiteral("GND"), {530, 60}, 5.8);
        silk(p, QStringLiteral("COM"), {498, 100}, 5.2);
        silk(p, QStringLiteral("IN"), {500, 150}, 5.2);
        silk(p, QStringLiteral("OUT"), {500, 240}, 5.2);
    });

    // Board: solder mask over laminate, copper showing through as lighter green.
    {
        QPainter p(&img);
        layoutCoordinates(p);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, kBoardTop, W, kTabBottom);
        g.setColorAt(0, kMask.lighter(112));
        g.setColorAt(1, kMask.darker(108));
        p.fillPath(outline, g);
        p.setClipPath(outline);
        p.setBrush(Qt::NoBrush);
        for (const auto &t : b.traces) {
            const QPainterPath path = chamfered(t.pts, 4);
            p.setPen(QPen(QColor(12, 50, 24, 90), t.width + 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path.translated(0.4, 0.6));
            p.setPen(QPen(kMaskCopper, t.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(path);
        }
        for (const auto &v : b.vias) {
            p.setPen(Qt::NoPen);
            p.setBrush(kMaskCopper.lighter(108));
            p.drawEllipse(v.at, 2.8, 2.8);
            p.setBrush(QColor(14, 40, 22));
            p.drawEllipse(v.at, 1.1, 1.1);
        }
        // Routed edge: bare laminate shows as a pale rim.
        p.setPen(QPen(QColor(176, 182, 128, 190), 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        drawFingers(p);
        for (const auto &f : b.pads)
            f(p);
        for (const auto &f : b.silkscreen)
            f(p);
    }

    // Uneven mask thickness and glass weave show as faint mottling.
    {
        const auto paintBoard = [&](QPainter &p) { p.fillPath(outline, Qt::white); };
        const auto board = maskOf(paintBoard);
        ValueNoise coarse(rng, 48), fine(rng, 7);
        // The grain takes one draw a pixel. At a larger scale it comes from a
        // generator of its own, and the main one then moves on exactly as at
        // scale 1, so that everything drawn after (lighting, the bracket's
        // brushing) is the same in both photographs.
        Rng fineGrain(0x51524c2d3832ULL);
        Rng &grain = Scale == 1 ? rng : fineGrain;
        for (int py = 0; py < PixH(); ++py) {
            QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(py));
            for (int px = 0; px < PixW(); ++px) {
                const float m = board[size_t(py) * PixW() + px];
                if (m <= 0)
                    continue;
                const double x = double(px) / Scale, y = double(py) / Scale;
                // Broad sheen of the studio light on the glossy mask.
                const double d = (x * 0.55 + y - 250) / 110.0;
                const double sheen = 0.10 * std::exp(-d * d);
                const double k =
                    1 + m * (sheen + 0.045 * coarse.at(x, y) + 0.03 * fine.at(x, y) + 0.018 * grain.bell());
                const QRgb c = row[px];
                row[px] = qRgb(std::clamp(int(qRed(c) * k), 0, 255), std::clamp(int(qGreen(c) * k), 0, 255),
                               std::clamp(int(qBlue(c) * k), 0, 255));
            }
        }
        if (Scale != 1) {
            const int scale = std::exchange(Scale, 1);
            for (float m : maskOf(paintBoard))
                if (m > 0)
                    rng.bell();
            Scale = scale;
        }
    }

    // Contact shadows of the parts: taller parts throw longer, softer shadows.
    {
        auto m = maskOf([&](QPainter &p) {
            p.setPen(Qt::NoPen);
            for (const auto &s : b.shadows) {
                const double a = std::min(1.0, 0.45 + s.height * 0.04);
                p.setBrush(QColor(255, 255, 255, int(255 * a)));
                p.drawPath(s.shape.translated(s.height * 0.32, s.height * 0.45));
            }
        });
        boxBlur(m, 2);
        darken(img, m, 0.55);
    }
    {
        QPainter p(&img);
        layoutCoordinates(p);
        for (const auto &f : b.parts)
            f(p);
    }
    {
        auto m = maskOf([&](QPainter &p) { p.fillPath(bracketArea.translated(3, 4), Qt::white); });
        boxBlur(m, 3);
        darken(img, m, 0.35);
        QPainter p(&img);
        layoutCoordinates(p);
        drawBracket(p, rng);
    }

    // Lens falloff, key light from the top left, and sensor grain.
    {
        ValueNoise light(rng, 220);
        for (int py = 0; py < PixH(); ++py) {
            QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(py));
            for (int px = 0; px < PixW(); ++px) {
                const double x = double(px) / Scale, y = double(py) / Scale;
                const double nx = (x - W * 0.45) / W, ny = (y - H * 0.45) / H;
                const double k =
                    1.04 - 0.16 * (nx * nx + ny * ny) - 0.05 * (x + y) / double(W + H) + 0.015 * light.at(x, y);
                const double grain = 2.2 * rng.bell();
                const QRgb c = row[px];
                row[px] =
                    qRgb(std::clamp(int(qRed(c) * k + grain), 0, 255), std::clamp(int(qGreen(c) * k + grain), 0, 255),
                         std::clamp(int(qBlue(c) * k + grain), 0, 255));
            }
        }
    }
    // A touch of softness: real lenses never render single-pixel edges.
    {
        const QImage src = img.copy();
        for (int y = 1; y < PixH() - 1; ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 1; x < PixW() - 1; ++x) {
                int acc[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy) {
                    const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y + dy));
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int wgt = (dx == 0 && dy == 0) ? 12 : (dx == 0 || dy == 0) ? 2 : 1;
                        acc[0] += qRed(s[x + dx]) * wgt;
                        acc[1] += qGreen(s[x + dx]) * wgt;
                        acc[2] += qBlue(s[x + dx]) * wgt;
                    }
                }
                row[x] = qRgb(acc[0] / 24, acc[1] / 24, acc[2] / 24);
            }
        }
    }

    if (!writeJpeg(img, output)) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    return 0;
}
