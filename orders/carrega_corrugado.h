#pragma once

#include "form/program.h"

#include <QList>
#include <QString>
#include <optional>

// The carton fields one order line gives, as the loader writes them into the window (the week
// with its suffix; the campaign, department and promotion start only while pack_novo holds).
struct CamposCorrugado {
    QString qte, codigo, fornecedor, cor, descricao, prepack, ean, grade1, grade2, totgrade, semana, destino, volume;
    QString campanha, departamento, iniciopromocao;
    bool operator==(const CamposCorrugado&) const = default;
};
// Each carton field and the window's box that shows it.
struct CaixaCorrugado {
    QString CamposCorrugado::*campo;
    TextBox MainForm::*caixa;
};
inline constexpr CaixaCorrugado kCaixasCorrugado[] = {
    {&CamposCorrugado::qte, &MainForm::txtqte1},
    {&CamposCorrugado::codigo, &MainForm::txtcodigo1},
    {&CamposCorrugado::fornecedor, &MainForm::txtfornecedor1},
    {&CamposCorrugado::cor, &MainForm::txtcor1},
    {&CamposCorrugado::descricao, &MainForm::txtdescricao1},
    {&CamposCorrugado::prepack, &MainForm::txtprepack},
    {&CamposCorrugado::ean, &MainForm::txtean},
    {&CamposCorrugado::grade1, &MainForm::txtgrade1},
    {&CamposCorrugado::grade2, &MainForm::txtgrade2},
    {&CamposCorrugado::totgrade, &MainForm::txttotgrade},
    {&CamposCorrugado::semana, &MainForm::txtsemana1},
    {&CamposCorrugado::destino, &MainForm::txtdestino1},
    {&CamposCorrugado::volume, &MainForm::txtvolume},
    {&CamposCorrugado::campanha, &MainForm::txtcampanha},
    {&CamposCorrugado::departamento, &MainForm::txtdepartamento},
    {&CamposCorrugado::iniciopromocao, &MainForm::txtiniciopromocao},
};
// The fields of the line at a position of List1; nothing when that line is of a count no layout
// knows.
std::optional<CamposCorrugado> camposDaLinha(const MainForm& f, int linha);
// The carton fields as the window holds them now.
CamposCorrugado camposDaJanela(const MainForm& f);

// Shows the carton item chosen in cmb_referencia1: the carton fields of its first line and the
// volume lists cmb_vol1 and cmb_vol2 of its range, with the last volume in lblmax.
void carrega_corrugado(Program& p);

// The positions in List1 of the order lines that belong to the carton item chosen in
// cmb_referencia1: its reference key (code, description and colour) compared as the loader
// compares it, in list order. The pack list lsteanpack holds one entry per line of List1, at the
// same position.
QList<int> linhasDoCorrugado(const MainForm& f);

// A volume number: a whole number from 0 to 32767, blanks around it allowed.
std::optional<int> numeroVolume(const QString& texto);

// The two whole numbers of a volume text ("1/4", "03/12", " 2 / 2 "): the volume and the
// carton's last volume, or the first and last volume of a range. Nothing when either part is no
// whole number from 0 to 32767.
struct NumerosVolume {
    int primeiro = 0;
    int segundo = 0;
};
std::optional<NumerosVolume> numerosDoVolume(const QString& texto);
// The first number is a volume of the count: from 1 to the count ("0/3" and "4/3" are none).
bool volumeDaConta(const NumerosVolume& n);
// The range a carton's volume texts offer, whatever their order: of the texts that give a volume,
// the count most of them give (on a tie, the largest), from the lowest volume of that count any
// of them gives; nothing when none gives one. Lines of another count, or that give no volume, are
// named when it prints.
std::optional<NumerosVolume> faixaDasLinhas(const QList<NumerosVolume>& volumes);

// Clears the item fields of both panels (and size cells 3 and 2).
void limpa_objetos(Program& p);
