#pragma once

#include "platform/printer.h"

#include <QString>
#include <QStringList>

// How one text is shrunk until it fits a width: the size goes down by a step at a time, with a
// bound on the number of steps so a printer that realises sizes coarsely cannot keep it looping.
struct Ajuste {
    const char* fonte = "ARIAL";  // nullptr keeps the printer's font name
    bool negrito = false;
    double inicial = 0;  // start size, points
    double passo = 0;
    double limite = 0;   // width, in the printer's scale
    // After a step the text fits at width < limite instead of width <= limite.
    bool abaixoDoLimite = false;
    int contadorInicial = 0;
    int maximo = 0;  // the loop ends once the counter exceeds it
    // Sets the printer to the running size once more after the loop.
    bool aplicaTamanho = false;
    // No step takes the size below this (0: no floor).
    double menor = 0;
};

// Fits a text by the rule and answers the running size it reached. Each step lowers the size the
// printer reports, not the running size, so the printer's own rounding shows in the width.
double ajusta_fonte(Printer& impressora, const QString& texto, const Ajuste& ajuste);

// A font size that is not positive cannot be applied; the printer keeps the size it has.
void defineTamanho(Printer& impressora, double tamanho);

// The smallest size a text of the carton label is made down to, by its row's own rule or by the
// label's: the floor past which a text goes on two lines or is cut short. On the 203 dpi (8 dots a
// millimetre) thermal printers the cartons go through, Arial at 6 points has capitals 1.5 mm
// (12 dots) high and strokes of about one and a half dots; below that strokes fall under one dot
// and letters such as "8", "B" and "R" fill in, so the warehouse cannot read them reliably.
inline constexpr double kMenorLegivel = 6;

// A text of the label as it prints in its room: one line or two, cut short when even two lines
// at kMenorLegivel could not hold it.
struct TextoNaCaixa {
    QStringList linhas;
    double altura = 0;  // of one line, in the printer's scale
    double acima = 0;   // from the row's y to the top of the first line
    bool encurtado = false;
};

// The label's rule for a text its row's own size or rule leaves wider than its room (the width it
// may take, centred on its x or from its x, before it reaches the page's edge or another field):
// made smaller by ajusta_fonte's steps down to kMenorLegivel at the row's place, then set on two
// lines, then cut short with "…", these in the middle of the height of the row's one line at its
// table size. The printer's font is left at the size the lines print at; a text that fits is
// left exactly as it was.
TextoNaCaixa cabeNaCaixa(Printer& impressora, const QString& texto, double largura, double tamanhoDaLinha);
