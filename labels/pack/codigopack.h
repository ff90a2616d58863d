#pragma once

#include "form/mainform.h"
#include "orders/carrega_corrugado.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

// A pack code names a file of its own in tmp only when it stays one name there: not empty, no
// folder separators, no "..", no control characters, and short enough for a file name.
bool codigoSeguro(const QString& codigo);

// One order line of the carton on show, read from the line itself: its pack code and volume are
// its own fields, so a "|" in a code (which joins the parts of a pack-list entry) stays in it.
struct LinhaDoCorrugado {
    int posicao = -1;  // in List1 (and lsteanpack)
    QString codigo;    // its pack code, blanks around it dropped
    QString volume;    // its volume text, blanks around it dropped
    std::optional<NumerosVolume> numeros;
    std::optional<CamposCorrugado> campos;  // its carton fields
};

// A range of volumes, first to last. The carton's whole range is the first item of cmb_vol1 and
// the last of cmb_vol2 as the loader filled them, whatever the operator chose to print; a list
// without a number there leaves that end at 0.
struct FaixaVolumes {
    int primeiro = 0;
    int ultimo = 0;
};

// One volume of the carton on show: the first order line of the chosen item whose volume text
// gives that volume ("3/4" and "03/04" alike) when that text's count is the carton's last volume
// (lblmax). Of two lines of one volume the earlier counts. Volumes count from 1.
struct VolumeDoCorrugado {
    int linha = -1;  // its position in List1 (and lsteanpack)
    QString codigo;  // its pack code
    QString texto;   // its volume text as the line gives it, blanks around it dropped
};

// The carton on show as one print run reads it, once: the QR request, the pages and the names of
// what did not print all take this one value, so they cannot disagree. Each line's volume text
// is read once, by the loader's own rule.
struct Corrugado {
    QString max;                          // lblmax, trimmed
    std::optional<int> ultimo;            // max as a number
    FaixaVolumes faixa;                   // the whole range the loader offered
    QList<LinhaDoCorrugado> linhas;       // the item's lines, in list order
    QMap<int, VolumeDoCorrugado> volumes;  // another carton of the order, even of the same master code, gives none
    std::optional<CamposCorrugado> primeira;  // the fields of the item's first line

    // Their pack codes, by volume.
    QMap<int, QString> codigos() const;
    // "3/4" for volume 3 of a carton of 4: the volume key the pack list holds.
    QString chave(int volume) const;
};
Corrugado corrugadoDaJanela(const MainForm& form);

// A label a carton run leaves out, and why: a volume of the run without a line or without a
// usable pack code, a second line of one volume (the first line's prints), a volume text of
// another count, past its count, volume 0, or unreadable.
struct LinhaForaDoCorrugado {
    QString volume;  // "volume 2/3", as the line gives it
    QString codigo;  // its pack code
    QString motivo;
};
// What a carton run printed, as the run itself tells it.
struct ImpressaoDoCorrugado {
    QList<int> impressos;  // the volumes whose page was drawn
    // Why a chosen volume that has its line and a usable code did not print (the QR image was not
    // made, the run stopped); empty when nothing stopped the run.
    QString motivo;
    // The run's own message named every chosen volume and why, so they are not named again.
    bool volumesDitos = false;
    // A page printed "ACESSÓRIOS" for an order without the department column: the window's
    // "Departamento" is left empty after the run.
    bool acessorios = false;
    // The texts that even two lines at the smallest legible size could not hold, printed cut
    // short: "volume 1/2: Destino".
    QStringList encurtados;
};

// After a run from inicio to fim: every volume chosen that printed no page, with its reason (no
// line, a code that cannot name its QR image, or what stopped the run), then the lines of the
// carton that printed no label of their own, in list order: those that fit no volume, and a
// second line of a chosen volume. Lines of volumes the operator did not choose are not among them.
QList<LinhaForaDoCorrugado> linhasForaDaImpressao(const Corrugado& corrugado, int inicio, int fim,
                                                  const ImpressaoDoCorrugado& impressao);
// Every line of a carton that offers no volume at all (none of its volume texts gives one), each
// with its reason.
QList<LinhaForaDoCorrugado> linhasSemVolume(const Corrugado& corrugado);

// A pack code too long to name its QR image's file (the generator's temporary name is longer).
bool codigoLongoDemais(const QString& codigo);
// A pack code holding "/", "\", ".." or a control character, which cannot name a file in tmp.
bool codigoProibido(const QString& codigo);
// Why a pack code cannot name its QR image; empty when it can.
QString motivoDoCodigo(const QString& codigo);

// The volumes among those given, in ascending order and each once, whose pack code cannot name
// a QR image: no entry of the carton for the volume, or a code codigoSeguro refuses.
QList<int> volumesSemCodigo(const QMap<int, QString>& codigos, QList<int> volumes);
