#pragma once

#include "form/mainform.h"
#include "labels/pack/ajusta_fonte.h"
#include "orders/carrega_corrugado.h"

#include <QString>
#include <array>
#include <cstddef>

// The pack label as tables: its texts from the top down and the rules of its frame, x and y in
// millimetres from the pack margins. The current layout and V0901Novo_EtiPack, which nothing reaches,
// share the rows down to the total and the whole frame, so each is written here once.
namespace tabelapack {

enum class Campo {
    Destino, TituloPedido, Pedido, Semana, Departamento, CampanhaUnica, Campanha1, Campanha2, Inicio,
    Fornecedor, TituloMaster, Master, TituloCor, Cor, TituloDescricao, Descricao, Grade1, Grade2,
    TituloTotal, Total, TotalAjustado, Volume, Qr, Codigo
};
// When a row prints.
enum class Quando { Sempre, UmaLinha, DuasLinhas, TemInicio, TotalMenor, TotalMaior };

struct Linha {
    Campo campo;
    Quando quando;
    double tamanho;
    bool negrito;
    const Ajuste* ajuste;  // fitted texts; their size and weight come from the rule
    double x;
    bool centrado;
    double y;
    // The width the text may take, centred on x or from x, before it runs past the page's edge or
    // over another field (cabeNaCaixa); 0 for a text that is never measured against it.
    double largura = 0;
};

struct Regua {
    double x1, y1, x2, y2;
};

inline constexpr bool B = true, R = false;  // bold, regular
inline constexpr bool C = true, E = false;  // centred, left edge (the QR picture: its top-left corner)

// The room of each text, from the frame below: the left column runs from the left edge's inner
// side (X - 0.3) to the column divider (X + 43.3), the right column from the divider (X + 43.6)
// to the right edge's inner side (X + 95.9); a fitted text's room is its rule's own width.
inline constexpr double kColunaEsquerda = 43.0;  // centred on X + 21.2
inline constexpr double kLugarSemana = 43.6;          // centred on X + 21.5
inline constexpr double kLugarMaster = 41.6;          // centred on X + 20.5
inline constexpr double kColunaDireita = 51.8;   // centred on X + 70
inline constexpr double kLugarCampanhaUnica = 50.8;   // centred on X + 70.5
inline constexpr double kLugarDestino = 95.8;         // centred on X + 48
inline constexpr double kLugarTotal = 26.3;           // from X + 17 to the divider
// The department's box: 42 mm around the text's centre, within the left column.
inline constexpr double kLugarDepartamento = 42;

// font, bold, start, step, width, strictly below, counter start, bound, size set after.
inline constexpr Ajuste kFornecedor{"ARIAL", false, 18, 0.2, 92, false, 1, 65, false};
inline constexpr Ajuste kDescricao{"ARIAL", false, 17, 0.2, 90, true, 0, 60, false};

// The rows from the destination down to the total's caption. The campaign and the grid lines are
// fitted by each layout's own rule; the captions always fit. A campaign line's room is the right
// column's: the width its own rule fits it to (54.2 mm) would take it over the column divider and
// the right edge.
constexpr std::array<Linha, 19> linhasAteOTotal(const Ajuste* campanha, const Ajuste* grade)
{
    const double lGrade = grade ? grade->limite : 0;
    return {{
        Linha{Campo::Destino, Quando::Sempre, 34, B, nullptr, 48, C, 2, kLugarDestino},
        Linha{Campo::TituloPedido, Quando::Sempre, 16, R, nullptr, 20.5, C, 16.6},
        Linha{Campo::Pedido, Quando::Sempre, 20, R, nullptr, 21.2, C, 22.8, kColunaEsquerda},
        Linha{Campo::Semana, Quando::Sempre, 12, R, nullptr, 21.5, C, 31.7, kLugarSemana},
        Linha{Campo::Departamento, Quando::Sempre, 18, R, nullptr, 21.2, C, 38, kLugarDepartamento},
        Linha{Campo::CampanhaUnica, Quando::UmaLinha, 24, B, campanha, 70.5, C, 25, kLugarCampanhaUnica},
        Linha{Campo::Campanha1, Quando::DuasLinhas, 24, B, campanha, 70, C, 18.5, kColunaDireita},
        Linha{Campo::Campanha2, Quando::DuasLinhas, 24, B, campanha, 70, C, 28.5, kColunaDireita},
        Linha{Campo::Inicio, Quando::TemInicio, 16, R, nullptr, 70, C, 39, kColunaDireita},
        Linha{Campo::Fornecedor, Quando::Sempre, 18, R, &kFornecedor, 47.7, C, 50.5, kFornecedor.limite},
        Linha{Campo::TituloMaster, Quando::Sempre, 16, R, nullptr, 21.5, C, 62.6},
        Linha{Campo::Master, Quando::Sempre, 22, B, nullptr, 20.5, C, 68.3, kLugarMaster},
        Linha{Campo::TituloCor, Quando::Sempre, 16, R, nullptr, 70, C, 62.6},
        Linha{Campo::Cor, Quando::Sempre, 18, R, nullptr, 70, C, 68.8, kColunaDireita},
        Linha{Campo::TituloDescricao, Quando::Sempre, 16, R, nullptr, 48, C, 78},
        Linha{Campo::Descricao, Quando::Sempre, 17, R, &kDescricao, 47.5, C, 84.8, kDescricao.limite},
        Linha{Campo::Grade1, Quando::Sempre, 17.5, R, grade, 21.7, C, 95, lGrade},
        Linha{Campo::Grade2, Quando::Sempre, 17.5, R, grade, 21.7, C, 104, lGrade},
        Linha{Campo::TituloTotal, Quando::Sempre, 12, R, nullptr, 5, E, 120},
    }};
}

// The name a field goes by when the run tells that its text was cut short: the window's caption.
QString nomeDoCampo(Campo c);

// The frame, from the rule origin, in the order it is drawn.
inline constexpr std::array kReguas{
    Regua{2, 4, 2.4, 140},       // left edge
    Regua{98.6, 4, 99, 140},     // right edge
    Regua{2, 4, 99, 4.4},        // top edge
    Regua{2, 19, 99, 19.4},      // under the destination
    Regua{46, 19, 46.3, 49},     // upper column divider
    Regua{2, 34, 46.3, 34.4},    // under the order number
    Regua{2, 48.4, 99, 49},      // under the department and campaign
    Regua{2, 40, 46.3, 40.4},    // under the week
    Regua{2, 64, 99, 64.4},      // under the supplier
    Regua{46, 64, 46.3, 79.9},   // middle column divider
    Regua{2, 79.9, 99, 80.3},    // under the master code and colour
    Regua{2, 95, 99, 95.4},      // under the description
    Regua{2, 105, 46.3, 105.3},  // under grid line 1
    Regua{2, 130, 46.3, 130.3},  // above the volume
    Regua{2, 113, 46.3, 113.3},  // under grid line 2
    Regua{46, 95, 46.3, 140},    // lower column divider
    Regua{2, 139.6, 99, 140},    // bottom edge
};

// The campaign in one or two lines, as SEPARA_STRING splits it; a blank first part leaves the
// second as the only line.
struct Campanha {
    QString linha1, linha2;
};
Campanha linhasDaCampanha(const QString& campanha);
Campanha linhasDaCampanha(const MainForm& f);

// The texts of a volume's page that are not the window's own fields.
struct TextosDaPagina {
    const QString& cd;
    const QString& linha1;
    const QString& linha2;
    const QString& cor;
    const QString& total;
    const QString& volume;
    const QString& codigo;
};

// What a row prints, the carton fields taken from campos; the QR picture's row prints no text.
QString textoDoCampo(Campo c, const MainForm& f, const CamposCorrugado& campos, const TextosDaPagina& t);

// One table after the other.
template <class T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> junta(const std::array<T, N>& a, const std::array<T, M>& b)
{
    std::array<T, N + M> r{};
    for (std::size_t i = 0; i < N; ++i)
        r[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        r[N + i] = b[i];
    return r;
}

}  // namespace tabelapack
