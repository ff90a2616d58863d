/*
 * Checks a run makes before printing: each returns true quietly when met, and otherwise shows the
 * operator a message and returns false so the caller can stop. The show functions only display
 * their message. setBrandLetter stores the brand letter in p.g.codigo_marca.
 */
#include "labels/product/run_checks.h"

#include "platform/messages.h"
#include "platform/vb.h"

namespace printrun {

bool orderNumberPresent(Program& p)
{
    if (!vb::Trim(p.form.txtarquivo.text).isEmpty())
        return true;
    p.ws.messages.show(QStringLiteral("O Pedido está em branco, e estas etiquetas levam o número do pedido. Digite o "
                                      "número do Pedido e imprima de novo. Nenhuma etiqueta foi impressa."),
                       mb::OKOnly | mb::Exclamation);
    return false;
}

bool colourAccepted(Program& p, const QString& cor)
{
    if (!vb::Trim(cor).isEmpty())
        return true;
    // Only No refuses; any other answer prints without a colour.
    return p.ws.messages.show(QStringLiteral("O Item está sem COR!, Imprimir mesmo assim"), mb::YesNo | mb::Question) !=
           mb::No;
}

bool logosPresent(Program& p)
{
    if (p.g.tem_logo1 && p.g.tem_logo2)
        return true;
    p.ws.messages.show(QStringLiteral("O Arquivo do Logotipo não foi localizado"), mb::OKOnly | mb::Critical);
    return false;
}

void showSelectItem(Program& p) { p.ws.messages.show(QStringLiteral("Selecione o Item que deseja Imprimir")); }

void showInvalidCode(Program& p) { p.ws.messages.show(QStringLiteral("Código Inválido")); }

void setBrandLetter(Program& p)
{
    // Case-sensitive, on one character: "Ok" gives O, while "o" or an empty caption gives K.
    p.g.codigo_marca = vb::Left(p.form.LBLMERVALK.caption, 1) == QStringLiteral("O") ? QStringLiteral("O")
                                                                                      : QStringLiteral("K");
}

}  // namespace printrun
