#pragma once

#include "form/mainform.h"

#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>
#include <optional>

// One entry of the pack list: master code, pack code and volume ("3/12"), trimmed. Parts the
// entry lacks read as empty.
struct EntradaPack {
    QString master;
    QString codigo;
    QString volume;
};

EntradaPack entradaPack(const QString& item);
// The entry at a position of the pack list; nothing outside the list.
std::optional<EntradaPack> entradaNaPosicao(const ListBox& lsteanpack, int posicao);

// A pack code names a file of its own in tmp only when it stays one name there: not empty, no
// folder separators, no "..", no control characters.
bool codigoSeguro(const QString& codigo);

// "tmp\<code>.jpg" under the program folder, the QR image of a pack code.
QString imagemQr(const QString& codigo);

// One volume of the carton on show: the first order line of the chosen item whose volume text
// gives that volume ("3/4" and "03/04" alike) when that text's count is the carton's last volume
// (lblmax). Of two lines of one volume the earlier counts.
struct VolumeDoCorrugado {
    int linha = -1;  // its position in List1 (and lsteanpack)
    QString codigo;  // its pack code
    QString texto;   // its volume text as the line gives it, blanks around it dropped
};
// The volumes of the carton on show. Another carton of the same order, even of the same master
// code, gives nothing here.
QMap<int, VolumeDoCorrugado> volumesDoCorrugado(const MainForm& form);
// Their pack codes, by volume.
QMap<int, QString> codigosDoCorrugado(const MainForm& form);

// A label a carton run leaves out, and why: a volume of the run without a line or without a
// usable pack code, a second line of one volume (the first line's prints), a volume text of
// another count, past its count, or unreadable.
struct LinhaForaDoCorrugado {
    QString volume;  // "volume 2/3", as the line gives it
    QString codigo;  // its pack code
    QString motivo;
};
// After a run from inicio to fim: the volumes of the run that printed nothing, then the lines of
// the carton that printed no label of their own, in list order. Lines of volumes the operator did
// not choose are not among them. A run that printed nothing (impresso false) names only the lines
// that fit no volume at all, the run's own volumes having been told already.
QList<LinhaForaDoCorrugado> linhasForaDaImpressao(const MainForm& form, int inicio, int fim, bool impresso = true);

// The pack code of one volume of the carton on show, as codigosDoCorrugado gives it; empty when
// no entry of the carton has that volume.
QString codigoDoVolume(const MainForm& form, int volume);

// The carton's whole volume range: the first item of cmb_vol1 and the last of cmb_vol2, whatever
// the operator chose to print. A list without a number there leaves that end at 0.
struct FaixaVolumes {
    int primeiro = 0;
    int ultimo = 0;
};
FaixaVolumes faixaDoCorrugado(const MainForm& form);

// The volumes among those given, in ascending order and each once, whose pack code cannot name
// a QR image: no entry of the carton for the volume, or a code codigoSeguro refuses.
QList<int> volumesSemCodigo(const QMap<int, QString>& codigos, QList<int> volumes);

// "3/4" for volume 3 of a carton of 4: the volume key the pack list holds.
QString chaveVolume(const MainForm& form, int volume);
