// Chains of a thousand random construction steps, every step's double-double value against the same step
// worked out with 256 bits (MPFR): each step leaves at most a few units of the last place of a
// double-double value in it, times the condition of the step as measured on its operands; the points a
// step makes coincide by construction with the same point made another way, and a point 1e-6 away at
// the drawing's size stays another position, at every step.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

constexpr mpfr_prec_t bits = 256;

// A number of 256 bits.
class Gross {
public:
    Gross() { mpfr_init2(v_, bits); mpfr_set_zero(v_, 1); }
    Gross(double d) { mpfr_init2(v_, bits); mpfr_set_d(v_, d, MPFR_RNDN); }  // NOLINT: a number as it is
    explicit Gross(const Genau& g) {
        mpfr_init2(v_, bits);
        mpfr_set_d(v_, grob(g), MPFR_RNDN);
        mpfr_add_d(v_, v_, fein(g), MPFR_RNDN);
    }
    explicit Gross(const std::string& dezimal) { mpfr_init2(v_, bits); mpfr_set_str(v_, dezimal.c_str(), 10, MPFR_RNDN); }
    Gross(const Gross& g) { mpfr_init2(v_, bits); mpfr_set(v_, g.v_, MPFR_RNDN); }
    Gross& operator=(const Gross& g) { mpfr_set(v_, g.v_, MPFR_RNDN); return *this; }
    ~Gross() { mpfr_clear(v_); }

    friend Gross operator+(const Gross& a, const Gross& b) { Gross r; mpfr_add(r.v_, a.v_, b.v_, MPFR_RNDN); return r; }
    friend Gross operator-(const Gross& a, const Gross& b) { Gross r; mpfr_sub(r.v_, a.v_, b.v_, MPFR_RNDN); return r; }
    friend Gross operator*(const Gross& a, const Gross& b) { Gross r; mpfr_mul(r.v_, a.v_, b.v_, MPFR_RNDN); return r; }
    friend Gross operator/(const Gross& a, const Gross& b) { Gross r; mpfr_div(r.v_, a.v_, b.v_, MPFR_RNDN); return r; }
    Gross operator-() const { Gross r; mpfr_neg(r.v_, v_, MPFR_RNDN); return r; }
    friend Gross wurzelAus(const Gross& a) { Gross r; mpfr_sqrt(r.v_, a.v_, MPFR_RNDN); return r; }
    friend Gross betragVon(const Gross& a) { Gross r; mpfr_abs(r.v_, a.v_, MPFR_RNDN); return r; }
    double d() const { return mpfr_get_d(v_, MPFR_RNDN); }
    // cos and sin of w degrees.
    static std::pair<Gross, Gross> cosSin(const Gross& grad) {
        Gross pi, w, c, s;
        mpfr_const_pi(pi.v_, MPFR_RNDN);
        mpfr_mul(w.v_, grad.v_, pi.v_, MPFR_RNDN);
        mpfr_div_ui(w.v_, w.v_, 180, MPFR_RNDN);
        mpfr_sin_cos(s.v_, c.v_, w.v_, MPFR_RNDN);
        return {c, s};
    }

private:
    mpfr_t v_;
};

struct GOrt {
    Gross x, y;
};
// The result of an operation of the evaluator: 0 below 1e-7.
Gross null(const Gross& v) { return std::fabs(v.d()) < 1e-7 ? Gross(0.0) : v; }

GOrt operator-(const GOrt& a, const GOrt& b) { return {a.x - b.x, a.y - b.y}; }
GOrt operator+(const GOrt& a, const GOrt& b) { return {a.x + b.x, a.y + b.y}; }
GOrt mal(const Gross& s, const GOrt& a) { return {s * a.x, s * a.y}; }
Gross punktprodukt(const GOrt& a, const GOrt& b) { return a.x * b.x + a.y * b.y; }
Gross kreuz(const GOrt& a, const GOrt& b) { return a.x * b.y - a.y * b.x; }
Gross laenge(const GOrt& a) { return wurzelAus(punktprodukt(a, a)); }
double abstand(const GOrt& a, const GOrt& b) { return laenge(a - b).d(); }

GOrt wertVon(const std::string& name) {
    const GVektor o = punktListe.at(name).ort();
    return {Gross(o.x1), Gross(o.x2)};
}

// The steps, each worked out with 256 bits from operand positions.
GOrt kreuzung(const GOrt& a, const GOrt& b, const GOrt& c, const GOrt& d) {
    const GOrt u = b - a, v = d - c;
    const Gross t = kreuz(c - a, v) / kreuz(u, v);
    return a + mal(t, u);
}
GOrt fuss(const GOrt& p, const GOrt& a, const GOrt& b) {
    const GOrt u = b - a;
    return a + mal(punktprodukt(p - a, u) / punktprodukt(u, u), u);
}
// The crossings of the line through a and b with the circle about m through q.
std::array<GOrt, 2> geradeKreis(const GOrt& a, const GOrt& b, const GOrt& m, const GOrt& q) {
    const GOrt f = fuss(m, a, b), u = b - a;
    const Gross r2 = punktprodukt(q - m, q - m), h2 = punktprodukt(f - m, f - m);
    const Gross t = wurzelAus((r2 - h2) / punktprodukt(u, u));
    return {f - mal(t, u), f + mal(t, u)};
}
// The crossings of the circles about m1 through q1 and about m2 through q2.
std::array<GOrt, 2> kreisKreis(const GOrt& m1, const GOrt& q1, const GOrt& m2, const GOrt& q2) {
    const Gross r1 = punktprodukt(q1 - m1, q1 - m1), r2 = punktprodukt(q2 - m2, q2 - m2);
    const GOrt d = m2 - m1;
    const Gross dd = punktprodukt(d, d);
    const Gross s = (dd + r1 - r2) / (Gross(2) * dd);
    const GOrt f = m1 + mal(s, d);
    const Gross h = wurzelAus((r1 - s * s * dd) / dd);
    const GOrt n{-d.y, d.x};
    return {f - mal(h, n), f + mal(h, n)};
}
GOrt drehung(const GOrt& p, const GOrt& z, const Gross& grad) {
    const auto [c, s] = Gross::cosSin(grad);
    const GOrt d = p - z;
    return {z.x + c * d.x - s * d.y, z.y + s * d.x + c * d.y};
}
GOrt inversion(const GOrt& p, const GOrt& m, const GOrt& q) {
    const GOrt d = p - m;
    return m + mal(punktprodukt(q - m, q - m) / punktprodukt(d, d), d);
}

void zeile(Befehl b, const std::string& n, const std::string& a, const std::string& o1, const std::string& o2) {
    CodeZeile(b, {n, a, o1, o2}, {0, 0, 0}).codeAusfuehrung();
}

// A chain of steps at the placement o (every position shifted by (o, o)) and the scale s.
class Kette {
public:
    Kette(unsigned saat, double s, double o) : zufall_(saat), s_(s), o_(o) {
        for (int i = 0; i < 6; ++i) {
            // Typed points with three decimals, at size s about (o, o).
            const std::string x = text(), y = text();
            const std::string n = "A" + std::to_string(i);
            zeile(Befehl::punktX, n, x, y, "");
            EXPECT_TRUE(lok) << message;
            anker_.push_back(n);
        }
    }

    // One step of the kind art; false where its operands give a step too ill-conditioned to measure.
    bool schritt(int art, int nr) {
        const std::string n = "X" + std::to_string(nr);
        const auto [p1, p2, p3, p4] = vier();
        const GOrt a = wertVon(p1), b = wertVon(p2), c = wertVon(p3), d = wertVon(p4);
        aufraeumen();
        switch (art) {
            case 0: {
                if (std::fabs(sinus(b - a, d - c)) < 0.05) return false;
                zeile(Befehl::geradeDurch2Punkte, "g1", "", p1, p2);
                zeile(Befehl::geradeDurch2Punkte, "g2", "", p3, p4);
                zeile(Befehl::schnittpunkte, n, "", "g1", "g2");
                if (!pruefe(n, [&](auto w) { return kreuzung(w(0), w(1), w(2), w(3)); }, {p1, p2, p3, p4})) return false;
                // The same crossing with the lines in the other order.
                zeile(Befehl::schnittpunkte, "Y", "", "g2", "g1");
                EXPECT_EQ(punktListe.at(n).dist(punktListe.at("Y")), 0) << n;
                return true;
            }
            case 1: {
                if (abstand(a, b) < 0.05 * s_) return false;
                zeile(Befehl::geradeDurch2Punkte, "g1", "", p2, p3);
                zeile(Befehl::lotFusspunkt, n, "", p1, "g1");
                if (!pruefe(n, [&](auto w) { return fuss(w(0), w(1), w(2)); }, {p1, p2, p3})) return false;
                EXPECT_TRUE(geradenListe.at("g1").enthaeltPunkt(n)) << n;
                return true;
            }
            case 2: {
                // The circle about p3 through p4, cut by the line p1 p2 well inside its radius.
                const GOrt f = fuss(c, a, b);
                if (abstand(a, b) < 0.05 * s_ || abstand(f, c) > 0.8 * abstand(c, d)) return false;
                zeile(Befehl::geradeDurch2Punkte, "g1", "", p1, p2);
                zeile(Befehl::kreisDurch1, "k1", p3, p4, "");
                zeile(Befehl::schnittpunkte, n, "", "g1", "k1");
                zweiter_ = n + "2";
                auto zwei = [&](auto w) { return geradeKreis(w(0), w(1), w(2), w(3)); };
                if (!pruefe(n, [&](auto w) { return naeher(zwei(w), n); }, {p1, p2, p3, p4})) return false;
                EXPECT_TRUE(geradenListe.at("g1").enthaeltPunkt(n)) << n;
                EXPECT_TRUE(kreisListe.at("k1").enthaeltPunkt(n)) << n;
                return true;
            }
            case 3: {
                // Two circles that cut at an angle, not nearly touching.
                const double r1 = abstand(a, b), r2 = abstand(c, d), dm = abstand(a, c);
                if (dm < 0.1 * s_ || dm > 0.9 * (r1 + r2) || dm < 1.1 * std::fabs(r1 - r2)) return false;
                zeile(Befehl::kreisDurch1, "k1", p1, p2, "");
                zeile(Befehl::kreisDurch1, "k2", p3, p4, "");
                zeile(Befehl::schnittpunkte, n, "", "k1", "k2");
                zweiter_ = n + "2";
                auto zwei = [&](auto w) { return kreisKreis(w(0), w(1), w(2), w(3)); };
                if (!pruefe(n, [&](auto w) { return naeher(zwei(w), n); }, {p1, p2, p3, p4})) return false;
                EXPECT_TRUE(kreisListe.at("k1").enthaeltPunkt(n)) << n;
                EXPECT_TRUE(kreisListe.at("k2").enthaeltPunkt(n)) << n;
                return true;
            }
            case 4: {
                // Turned about p2 by an angle with a decimal, and back.
                const double grad = static_cast<double>(zufall_() % 3600) / 10 + 0.5;
                zeile(Befehl::drehung, "hin", p2, kurz(grad), "");
                zeile(Befehl::drehung, "her", p2, kurz(-grad), "");
                zeile(Befehl::abbilden, n, p1, "hin", "");
                if (!pruefe(n, [&](auto w) { return drehung(w(0), w(1), Gross(kurz(grad))); }, {p1, p2})) return false;
                zeile(Befehl::abbilden, "Y", n, "her", "");
                EXPECT_EQ(punktListe.at(p1).dist(punktListe.at("Y")), 0) << n;
                return true;
            }
            case 5: {
                // Mirrored in the circle about p2 through p3, and back.
                if (abstand(a, b) < 0.3 * abstand(b, c)) return false;
                zeile(Befehl::kreisDurch1, "k1", p2, p3, "");
                zeile(Befehl::spiegelung, "sp", "k1", "", "");
                zeile(Befehl::abbilden, n, p1, "sp", "");
                if (!pruefe(n, [&](auto w) { return inversion(w(0), w(1), w(2)); }, {p1, p2, p3})) return false;
                zeile(Befehl::abbilden, "Y", n, "sp", "");
                EXPECT_EQ(punktListe.at(p1).dist(punktListe.at("Y")), 0) << n;
                return true;
            }
            case 6: {
                // The circumcentre as the crossing of two perpendicular bisectors.
                if (std::fabs(sinus(b - a, c - a)) < 0.1) return false;
                zeile(Befehl::mittelsenkrechte, "m1", "", p1, p2);
                zeile(Befehl::mittelsenkrechte, "m2", "", p2, p3);
                zeile(Befehl::schnittpunkte, n, "", "m1", "m2");
                auto umkreis = [&](auto w) {
                    const GOrt m1 = mal(Gross(0.5), w(0) + w(1)), m2 = mal(Gross(0.5), w(1) + w(2));
                    const GOrt u1{w(0).y - w(1).y, w(1).x - w(0).x}, u2{w(1).y - w(2).y, w(2).x - w(1).x};
                    return kreuzung(m1, m1 + u1, m2, m2 + u2);
                };
                if (!pruefe(n, umkreis, {p1, p2, p3})) return false;
                zeile(Befehl::kreisDurch1, "k1", n, p1, "");
                EXPECT_TRUE(kreisListe.at("k1").enthaeltPunkt(p2)) << n;
                EXPECT_TRUE(kreisListe.at("k1").enthaeltPunkt(p3)) << n;
                return true;
            }
            case 7: {
                // A point made of formulas of two points' coordinates.
                // Numbers are never deleted: each step names its own. The evaluator makes 0 of the result
                // of every operation below 1e-7, so a small figure's coordinates are brought near 1 by a
                // whole factor k first and divided by it last; a coordinate below 1e-7 is 0, here too.
                const std::string xa = "xa" + std::to_string(nr), yb = "yb" + std::to_string(nr);
                const double k = s_ < 1 ? 1 / s_ : 1;
                zeile(Befehl::rechneXwert, xa, p1, "", "");
                zeile(Befehl::rechneYwert, yb, p2, "", "");
                zeile(Befehl::punktX, n,
                      "(" + xa + "*" + kurz(0.75 * k) + "+" + yb + "*" + kurz(0.25 * k) + ")/" + kurz(k),
                      "(" + yb + "*" + kurz(k) + "-" + xa + "*" + kurz(0.125 * k) + ")/" + kurz(k) + "+" + kurz(o_ * 0.125),
                      "");
                auto formel = [&](auto w) {
                    const Gross gk(kurz(k));
                    const Gross x = null(null(null(w(0).x * Gross(kurz(0.75 * k))) + null(w(1).y * Gross(kurz(0.25 * k)))) / gk);
                    const Gross y = null(null(null(null(w(1).y * gk) - null(w(0).x * Gross(kurz(0.125 * k)))) / gk) +
                                         Gross(kurz(o_ * 0.125)));
                    return GOrt{x, y};
                };
                return pruefe(n, formel, {p1, p2});
            }
            default: {
                // A point of the members of the sequence of a cluster's coordinates.
                const std::string fo = "fo" + std::to_string(nr), c1 = "ca" + std::to_string(nr),
                                  c4 = "cd" + std::to_string(nr);
                zeile(Befehl::klumpen, "kl", p1 + "," + p2, "", "");
                zeile(Befehl::folgeAusPunktkoordinatenImKlumpen, fo, "kl", "", "");
                zeile(Befehl::folgenglied, c1, fo, "2", "");
                zeile(Befehl::folgenglied, c4, fo, "3", "");
                zeile(Befehl::punktX, n, c4, c1, "");
                // The members in the cluster's name order: the points' own values, crossed.
                const std::string erster = std::min(p1, p2), zweiter = std::max(p1, p2);
                return pruefe(n, [&](auto w) { return GOrt{w(1).x, w(0).y}; }, {erster, zweiter});
            }
        }
    }

    double groessterFehler() const { return groessterFehler_; }

private:
    // A decimal text of three places at size s about o.
    std::string text() {
        const double v = o_ + s_ * (static_cast<double>(zufall_() % 2001) / 1000 - 1);
        return kurz(v);
    }
    static std::string kurz(double v) { return auswertbarerText(v); }

    static double sinus(const GOrt& u, const GOrt& v) { return (kreuz(u, v) / (laenge(u) * laenge(v))).d(); }

    // Four distinct operands among the last points made and the typed anchors.
    std::array<std::string, 4> vier() {
        std::vector<std::string> wahl = anker_;
        for (std::size_t i = gemacht_.size() > 6 ? gemacht_.size() - 6 : 0; i < gemacht_.size(); ++i)
            wahl.push_back(gemacht_[i]);
        std::shuffle(wahl.begin(), wahl.end(), zufall_);
        return {wahl[0], wahl[1], wahl[2], wahl[3]};
    }

    // The helpers of the step before go, so that the names stay free and the store small: a mapping
    // before the circle it is made of.
    void aufraeumen() {
        // The second crossing of a step is named after its first, X3 and X32: it goes before X32 is made.
        if (!zweiter_.empty() && istVorhanden(zweiter_)) zeile(Befehl::loeschen, "", zweiter_, "", "");
        zweiter_.clear();
        for (const char* h : {"Y", "N", "hin", "her", "sp", "g1", "g2", "k1", "k2", "m1", "m2", "kl"}) {
            if (!istVorhanden(h)) continue;
            zeile(Befehl::loeschen, "", h, "", "");
            EXPECT_FALSE(istVorhanden(h)) << message;
        }
    }
    static bool istVorhanden(const std::string& n) { return zw::index.count(n) != 0; }

    // The one of two positions nearer the point the program made.
    static GOrt naeher(const std::array<GOrt, 2>& zwei, const std::string& n) {
        const GOrt x = wertVon(n);
        return abstand(zwei[0], x) <= abstand(zwei[1], x) ? zwei[0] : zwei[1];
    }

    // The step's point n against its construction worked out with 256 bits from the double-double values
    // of its operands: within 32 units of the last place at the operands' magnitude, times the step's
    // condition, measured by moving each operand by 2^-100 of that magnitude in random directions.
    template <typename F>
    bool pruefe(const std::string& n, F bau, const std::vector<std::string>& operanden) {
        if (!lok || !istVorhanden(n)) return false;
        std::vector<GOrt> werte;
        double betrag = 0;
        for (const std::string& o : operanden) {
            werte.push_back(wertVon(o));
            betrag = std::max({betrag, std::fabs(werte.back().x.d()), std::fabs(werte.back().y.d())});
        }
        auto aus = [&](const std::vector<GOrt>& w) { return bau([&](int i) { return w[static_cast<std::size_t>(i)]; }); };
        const GOrt genau = aus(werte);
        const double schritt = std::ldexp(betrag, -100);
        double kondition = 1;
        std::uniform_real_distribution<double> richtung(-1, 1);
        for (int k = 0; k < 3; ++k) {
            std::vector<GOrt> bewegt = werte;
            for (GOrt& w : bewegt) w = w + GOrt{Gross(schritt * richtung(zufall_)), Gross(schritt * richtung(zufall_))};
            kondition = std::max(kondition, abstand(aus(bewegt), genau) / schritt);
        }
        const double fehler = abstand(wertVon(n), genau) / (std::ldexp(betrag, -104) * kondition);
        groessterFehler_ = std::max(groessterFehler_, fehler);
        EXPECT_LE(fehler, 32) << n << " with condition " << kondition;
        // A point 1e-6 away at the drawing's size is another position.
        const Punkt& x = punktListe.at(n);
        einpunkten(Punkt("N", GVektor(x.ort().x1 + 1e-6 * s_, x.ort().x2)));
        EXPECT_GT(x.dist(punktListe.at("N")), 0) << n;
        if (std::fabs(x.x - o_) > 4 * s_ || std::fabs(x.y - o_) > 4 * s_) return true;
        gemacht_.push_back(n);
        return true;
    }

    std::mt19937 zufall_;
    double s_, o_;
    std::vector<std::string> anker_, gemacht_;
    std::string zweiter_;
    double groessterFehler_ = 0;
};

class Vergleich256 : public ZwTest {};

TEST_F(Vergleich256, JederSchrittTraegtNurSeineEigenenEinheitenDerLetztenStelle) {
    struct Lage { double s, o; };
    for (const Lage l : {Lage{1, 0}, Lage{1, 1e9}, Lage{1e-6, 0}, Lage{1e6, 1e12}}) {
        SCOPED_TRACE("Größe " + kurzText(l.s) + " bei " + kurzText(l.o));
        resetAll();
        Kette kette(20261218, l.s, l.o);
        int gemacht[9] = {};
        for (int nr = 1, versuch = 0; nr <= 1000 && versuch < 20000; ++versuch) {
            const int art = versuch % 9;
            if (kette.schritt(art, nr)) {
                ++gemacht[art];
                ++nr;
            }
            lok = true;
        }
        for (int art = 0; art < 9; ++art) EXPECT_GT(gemacht[art], 20) << "Schritt " << art;
        RecordProperty("groessterFehler", std::to_string(kette.groessterFehler()));
    }
}

}  // namespace
