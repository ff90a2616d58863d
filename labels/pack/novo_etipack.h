#pragma once

#include "form/program.h"
#include "labels/pack/codigopack.h"

#include <QString>
#include <cstdint>

// The carton (pack) label for a carton as the run has read it (corrugadoDaJanela): one page per
// volume from m_inicio to m_fim on the current printer, after the QR images of the carton are
// made. The caller sets the page up and ends the document. A volume without a line or a usable
// pack code gets no page; when no volume of the range has one, or a QR image could not be made,
// nothing prints and the operator is told why. Each page carries its own line's volume text and
// carton fields, but a field the operator edited in the window prints as typed on every page.
// m_cd and m_codigo are working variables; of the window only txtbarra and pictqrcode change
// (the last volume's code and image). The answer says which volumes
// printed and why the others did not, for the caller to name them and to mend the window.
ImpressaoDoCorrugado Novo_EtiPack(Program& p, const Corrugado& corrugado, const QString& M_TIPO, QString& m_cd,
                                  const QString& m_pedido, const QString& m_master, const QString& m_fornecedor,
                                  const QString& m_descricao, const QString& m_cor, QString& m_codigo,
                                  const QString& m_grade, const QString& m_qte, const QString& m_total,
                                  int16_t m_inicio, int16_t m_fim, const QString& m_semana);

// After a carton run: "Departamento" is left empty when a page printed "ACESSÓRIOS" in its place.
void depoisDoCorrugado(MainForm& f, const ImpressaoDoCorrugado& impressao);
// After a carton run whose document went out whole: the texts that printed cut short, by volume
// and field, told in one message.
void contaEncurtados(Program& p, const ImpressaoDoCorrugado& impressao);

// A carton whose volume text gives no volume ("4/2", "a/b", "") has nothing to print: the operator
// is told, and the answer is false.
bool corrugadoTemVolumes(Program& p);
