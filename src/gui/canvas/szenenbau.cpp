#include "canvas/szenenbau.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "canvas/bildvorrat.h"
#include "canvas/stil.h"
#include "canvas/szene.h"
#include "describe/ansicht.h"
#include "generators/spur.h"
#include "model/state.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

namespace {

QColor qFarbe(farbe f) {
    FarbKomponenten k = farbwahl(f);
    return QColor::fromRgbF(float(k.rot), float(k.gruen), float(k.blau), float(k.alpha));
}

// A view position in the window's own coordinates, whose y grows downwards.
QPointF ort(double x, double y) {
    BildPos b = bildPunktOben(x, y);
    return {b.x, b.y};
}

// A position given in view coordinates that grow upwards.
QPointF oben(double x, double y) { return {x, ansichtHoehe - y}; }

// The counter-clockwise sweep from start to end in degrees: 300 to 60 sweeps 120, 0 to 360 the whole.
double bogenWeite(int start, int ende) {
    double d = double(ende) - double(start);
    if (d == 0) return 0;
    double w = std::fmod(d, 360.0);
    if (w <= 0) w += 360;
    return w;
}

bool gezeichnet(darstellung v) { return v != darstellung::verborgen; }

// Whether the name of a fully visible object is written at its bezStelle(): a line only while a piece of
// it lies in the box.
bool beschriftbar(const Gerade& g) { return rahmenPunkte(g).has_value(); }
template <typename Satz>
bool beschriftbar(const Satz&) {
    return true;
}

// Finds keys that are sought in ascending order, as when another dictionary is walked by name: a
// few steps on from the last place (up to `schritte`), a fresh search when the key lies further away.
template <typename Map>
class Laeufer {
public:
    static constexpr int schritte = 8;
    using Stelle = decltype(std::declval<Map&>().begin());
    explicit Laeufer(Map& m) : m_(m), it_(m.begin()) {}
    void vonVorn() { it_ = m_.begin(); }
    Stelle finde(const std::string& k) {
        for (int i = 0; i < schritte && it_ != m_.end() && it_->first < k; ++i) ++it_;
        if (it_ != m_.end() && it_->first < k) it_ = m_.lower_bound(k);
        if (it_ != m_.end() && it_->first == k) return it_;
        return m_.end();
    }
    // Where the key last sought is or would be.
    Stelle stelle() const { return it_; }

private:
    Map& m_;
    Stelle it_;
};

// One pass of the scene: what it reads, and the colour in force, which an object without a colour of its
// own takes from the steps before it. Each member lays one concern into the scene, in the order of drawing.
class Durchgang {
public:
    using Inhalt = Szene::Inhalt;

    Durchgang(Szene& szene, Bildvorrat& bilder)
        : szene_(szene), bilder_(bilder), store_(storeState), ansicht_(ansichtState), spur_(spurState),
          stil_(zeichenstil()), aktuell_(stil_.tinteAmAnfang) {}

    // Rays, one path in the kind colour; their visible ends pass through `rahmen`, which they leave empty.
    void strahlen(std::map<std::string, std::pair<Vektor, Vektor>>& rahmen) {
        aktuell_ = qFarbe(*artFarbe(grafikArt::strahl));
        QPainterPath pfad;
        rahmen.clear();
        for (const auto& [name, strahl] : store_.strahlListe) {
            if (!gezeichnet(strahl.vision)) continue;
            if (auto stueck = rahmenPunkteStrahl(strahl)) rahmen[name] = *stueck;
        }
        for (const auto& [name, stueck] : rahmen) {
            pfad.moveTo(ort(stueck.first.x1, stueck.first.x2));
            pfad.lineTo(ort(stueck.second.x1, stueck.second.x2));
        }
        szene_.strich(Inhalt::strahlen, nullptr, pfad, aktuell_, ansicht_.linienDicke + stil_.strahlZuschlag);
        rahmen.clear();
    }

    // Lines, one path each; their visible ends stay in `rahmen`.
    void geraden(std::map<std::string, std::pair<Vektor, Vektor>>& rahmen) {
        for (const auto& [name, gerade] : store_.geradenListe) {
            if (!gezeichnet(gerade.vision)) continue;
            if (auto stueck = rahmenPunkte(gerade)) rahmen[name] = *stueck;
        }
        for (const auto& [name, stueck] : rahmen) {
            double breite;
            attribut(name, breite);
            QPainterPath pfad;
            pfad.moveTo(ort(stueck.first.x1, stueck.first.x2));
            pfad.lineTo(ort(stueck.second.x1, stueck.second.x2));
            szene_.strich(Inhalt::gerade, &name, pfad, aktuell_, breite);
        }
    }

    // Circles and arcs, one path each.
    void kreise() {
        const double massstab = ansichtMassstab();
        for (const auto& [name, kreis] : store_.kreisListe) {
            double breite;
            attribut(name, breite);
            if (!gezeichnet(kreis.vision)) continue;
            const Punkt* mp = punktOrt(kreis.zentrum);
            if (!mp) continue;
            double r = kreis.radius * massstab;
            if (!std::isfinite(r)) continue;
            QPainterPath pfad;
            QPointF mitte = ort(mp->x, mp->y);
            std::vector<Szene::Bogen> boegen;
            if (gezeichnet(mp->vision)) {
                marke(pfad, mitte, stil_.mittelpunktRadius);
                boegen.push_back({mitte, stil_.mittelpunktRadius, 0, 360});
            }
            double w = kreis.startWinkel * pi / 180;
            const double weite = bogenWeite(kreis.startWinkel, kreis.endWinkel);
            pfad.moveTo(ort(mp->x + kreis.radius * std::cos(w), mp->y + kreis.radius * std::sin(w)));
            pfad.arcTo(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), kreis.startWinkel, weite);
            boegen.push_back({mitte, r, double(kreis.startWinkel), weite});
            // Curves of any other shape (a radius below zero turns the arc over) are cut into pieces.
            if (!(r > 0)) boegen.clear();
            szene_.strich(Inhalt::kreis, &name, pfad, aktuell_, breite, boegen);
        }
    }

    // Axes; their colour is chosen even when they are hidden.
    void achsen() {
        // Axis points, in view coordinates that grow upwards.
        const double s = ansicht_.spitz;
        BildPos a = bildPunkt(ansicht_.xmin, 0), b = bildPunkt(ansicht_.xmax, 0);
        BildPos c = bildPunkt(0, ansicht_.ymin), d = bildPunkt(0, ansicht_.ymax);
        aktuell_ = stil_.achsenFarbe;
        if (!ansicht_.achsenkreuzSichtbar) return;
        QPainterPath pfad;
        pfad.moveTo(oben(a.x - s, a.y));
        pfad.lineTo(oben(b.x + s, a.y));
        pfad.moveTo(oben(c.x, c.y - s));
        pfad.lineTo(oben(d.x, d.y + s));
        pfad.moveTo(oben(d.x - s, d.y));
        pfad.lineTo(oben(d.x, d.y + s));
        pfad.lineTo(oben(d.x + s, d.y));
        pfad.moveTo(oben(b.x, a.y + s));
        pfad.lineTo(oben(b.x + s, a.y));
        pfad.lineTo(oben(b.x, a.y - s));
        szene_.strich(Inhalt::achsen, nullptr, pfad, aktuell_, stil_.achsenBreite);
    }

    // Points, trace points and grid points: many equal marks, each stamped from one picture of the
    // mark drawn once in its colour.
    void marken() {
        {
            aktuell_ = qFarbe(*artFarbe(grafikArt::punkt));
            const double rf = stil_.freierPunktRadius, rk = stil_.konstruierterPunktRadius;
            const QImage& frei = bilder_.markenBild(rf, aktuell_);
            const QImage& konstruiert = bilder_.markenBild(rk, aktuell_);
            for (const auto& [name, p] : store_.punktListe)
                if (gezeichnet(p.vision))
                    stempel(Inhalt::punkt, &name, p.konstruiert ? konstruiert : frei, p.konstruiert ? rk : rf,
                            ort(p.x, p.y));
        }

        if (spur_.spurpunkteSichtbar) {
            aktuell_ = stil_.spurFarbe;
            const QImage& bild = bilder_.markenBild(stil_.spurRadius, aktuell_);
            for (const GVektor& v : spur_.spurpunktVektoren)
                stempel(Inhalt::spurpunkt, nullptr, bild, stil_.spurRadius, ort(grob(v.x1), grob(v.x2)));
        }

        if (ansicht_.gitterpunkteSichtbar) {
            aktuell_ = stil_.gitterFarbe;
            const QImage& bild = bilder_.markenBild(stil_.gitterRadius, aktuell_);
            for (const auto& [x, y] : ansicht_.gitternetz)
                stempel(Inhalt::gitterpunkt, nullptr, bild, stil_.gitterRadius, ort(x, y));
        }
    }

    // Triangles, segments and polygons: the path through their points.
    void linienzuege() {
        for (const auto& [name, dreieck] : store_.dreieckListe) {
            double breite;
            attribut(name, breite);
            if (!gezeichnet(dreieck.vision)) continue;
            const std::array<std::string, 4> ecken{dreieck.eck1, dreieck.eck2, dreieck.eck3, dreieck.eck1};
            if (auto pfad = linienzug(ecken, true)) szene_.strich(Inhalt::dreieck, &name, *pfad, aktuell_, breite);
        }

        for (const auto& [name, strecke] : store_.streckenListe) {
            double breite;
            attribut(name, breite);
            if (!gezeichnet(strecke.vision)) continue;
            const std::array<std::string, 2> enden{strecke.von, strecke.bis};
            if (auto pfad = linienzug(enden, true)) szene_.strich(Inhalt::strecke, &name, *pfad, aktuell_, breite);
        }

        for (const auto& [name, polygon] : store_.polygonListe) {
            double breite;
            attribut(name, breite);
            if (!gezeichnet(polygon.vision)) continue;
            szene_.strich(Inhalt::polygon, &name, *linienzug(polygon.ecken, false), aktuell_, breite);
        }
    }

    // Labels: the names of points and of the other kinds at their label place, and the point texts.
    // The position is the lower-left corner of the text's box, so the baseline sits the font's descent
    // above it.
    void beschriftungen() {
        const QFont schrift = stil_.schrift(ansicht_.fontsize);
        szene_.schrift = schrift;
        QFontMetricsF masse(schrift);
        const double unterlaenge = masse.descent();
        const double zeilenAbstand = masse.lineSpacing();
        const double oberlaenge = masse.ascent();
        auto schreibe = [&](const std::string* punkt, double vx, double vy, const std::string& text) {
            QStringList zeilen = QString::fromStdString(text).split(QLatin1Char('\n'));
            double grund = ansichtHoehe - vy - unterlaenge - zeilenAbstand * (zeilen.size() - 1);
            for (const QString& zeile : zeilen) {
                szene_.text(punkt, QPointF(vx, grund), zeile);
                grund += zeilenAbstand;
            }
        };
        bilder_.namenPruefen(schrift);
        std::map<std::string, QImage>& namen = bilder_.namen();
        Laeufer attribute(store_.attrListe);
        Laeufer namensBilder(namen);
        auto beschrifte = [&](const std::string& name, double x, double y, int dx, int dy) {
            auto attr = attribute.finde(name);
            auto bild = namensBilder.finde(name);
            BildPos p = beschriftungsStelle(x, y, attr == store_.attrListe.end() ? nullptr : &attr->second, dx, dy);
            const double links = p.x;
            const double grund = ansichtHoehe - p.y - unterlaenge;
            if (links > leinwandSeite || grund < -zeilenAbstand || grund > leinwandSeite + zeilenAbstand) return;
            const QImage& gezeigt =
                bild != namen.end() ? bild->second : bilder_.namensBild(name, schrift, namensBilder.stelle());
            szene_.bild(Inhalt::name, &name, gezeigt, QPointF(std::round(links), std::round(grund - oberlaenge)));
        };
        auto neueArt = [&] {
            attribute.vonVorn();
            namensBilder.vonVorn();
        };

        for (const auto& [name, p] : store_.punktListe)
            if (p.vision == darstellung::vollsichtbar) beschrifte(name, p.x, p.y, stil_.punktNamenDx, stil_.punktNamenDy);
        for (const auto& [name, text] : store_.texte) {
            const Punkt* p = punktOrt(name);
            if (!p) continue;
            BildPos o = bildPunkt(p->x, p->y);
            schreibe(&name, o.x, o.y, text);
        }
        auto anBezStelle = [&](const std::string& name) {
            auto [x, y] = bezStelle(name);
            beschrifte(name, x, y, stil_.namenDx, stil_.namenDy);
        };
        fuerJedeArt([&](const auto& zeile) {
            if constexpr (mitModus<typename std::decay_t<decltype(zeile)>::Satz>) {
                if (zeile.beschriftung != Beschriftung::anBezStelle) return;
                neueArt();
                for (const auto& [name, objekt] : store_.*zeile.liste)
                    if (objekt.vision == darstellung::vollsichtbar && beschriftbar(objekt)) anBezStelle(name);
            }
        });
    }

private:
    // The width and, when the object has one of its own, the colour of the object `name`.
    void attribut(const std::string& name, double& breite) {
        breite = stil_.breiteOhneAttribut;
        auto a = store_.attrListe.find(name);
        if (a == store_.attrListe.end()) return;
        aktuell_ = qFarbe(a->second.col);
        breite = a->second.linienBreite;
    }

    const Punkt* punktOrt(const std::string& name) const {
        auto p = store_.punktListe.find(name);
        return p == store_.punktListe.end() ? nullptr : &p->second;
    }

    // A mark wholly outside the view is left out.
    void stempel(Inhalt inhalt, const std::string* objekt, const QImage& bild, double radius, const QPointF& stelle) {
        const int rand = markenRand(radius);
        const double x = std::round(stelle.x()), y = std::round(stelle.y());
        if (x < -rand || y < -rand || x > leinwandSeite + rand || y > leinwandSeite + rand) return;
        szene_.bild(inhalt, objekt, bild, QPointF(int(x) - rand, int(y) - rand));
    }

    // The path through the named points in order; a triangle or segment with a missing point is not
    // drawn at all, a polygon leaves the missing corner out.
    template <typename Namen>
    std::optional<QPainterPath> linienzug(const Namen& namen, bool ganzOderGarNicht) const {
        QPainterPath pfad;
        bool erste = true;
        for (const std::string& n : namen) {
            const Punkt* p = punktOrt(n);
            if (!p) {
                if (ganzOderGarNicht) return std::nullopt;
                continue;
            }
            if (erste) pfad.moveTo(ort(p->x, p->y));
            else pfad.lineTo(ort(p->x, p->y));
            erste = false;
        }
        return pfad;
    }

    Szene& szene_;
    Bildvorrat& bilder_;
    // The pass only reads what it shows.
    const StoreState& store_;
    const AnsichtState& ansicht_;
    const SpurState& spur_;
    const Zeichenstil& stil_;
    // The colour chosen last stays in force for an object that has no colour of its own.
    QColor aktuell_;
};

}  // namespace

void Szenenbau::baue(Szene& szene, Bildvorrat& bilder) {
    szene.leeren();
    Durchgang durchgang(szene, bilder);
    durchgang.strahlen(rahmenListe_);
    durchgang.geraden(rahmenListe_);
    durchgang.kreise();
    durchgang.achsen();
    durchgang.marken();
    durchgang.linienzuege();
    durchgang.beschriftungen();
    // Texts are laid out on the GUI thread only: bands draw the steps before the first text, the rest
    // is drawn there on top of them.
    szene.textAbschnitt();
}

}  // namespace zw
