// Runs generated orders through the window and the print command and prints the figures:
//   generated_orders N [first seed] [per mille of orders with a quantity at the limit, 5 by default]
//   generated_orders --seed S       the order of one seed, what it asks and what happened
//   generated_orders --file F TYPE  the same for an order file written by hand (UTF-8 text;
//                                   TYPE frente, oculta, acessorio or corrugado), as order 780001
#include "platform/runtimefolder.h"
#include "tests/generative/orderrun.h"

#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeFolder();
    QGuiApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--seed") == 0) {
        generated::Settings settings;
        if (argc >= 4)
            settings.bigQuantities = std::atoi(argv[3]);
        const generated::OrderFile order = generated::generate(std::strtoull(argv[2], nullptr, 10), settings);
        const generated::Outcome outcome = generated::run(order);
        std::fputs(generated::report(order, outcome).toUtf8().constData(), stdout);
        return outcome.failures.isEmpty() ? 0 : 1;
    }
    if (argc >= 4 && std::strcmp(argv[1], "--file") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 2;
        }
        const QMap<QString, oracle::Tipo> types{{"frente", oracle::Tipo::Frente},
                                                {"oculta", oracle::Tipo::Oculta},
                                                {"acessorio", oracle::Tipo::Acessorio},
                                                {"corrugado", oracle::Tipo::Corrugado}};
        const QString type = QString::fromLocal8Bit(argv[3]).toLower();
        if (!types.contains(type)) {
            std::fprintf(stderr, "TYPE is frente, oculta, acessorio or corrugado\n");
            return 2;
        }
        generated::OrderFile order;
        order.tipo = types[type];
        order.numero = QStringLiteral("780001");
        order.fileName = QStringLiteral("PEDIDO 780001 %1.txt").arg(oracle::familyWord(order.tipo));
        order.lines = QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        while (!order.lines.isEmpty() && order.lines.last().isEmpty())
            order.lines.removeLast();
        const generated::Outcome outcome = generated::run(order);
        std::fputs(generated::report(order, outcome).toUtf8().constData(), stdout);
        return outcome.failures.isEmpty() ? 0 : 1;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: generated_orders N [first seed] [big per mille] | --seed S [big per mille] | "
                             "--file F TYPE\n");
        return 2;
    }
    const long n = std::atol(argv[1]);
    const uint64_t first = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    generated::Settings settings;
    if (argc >= 4)
        settings.bigQuantities = std::atoi(argv[3]);
    generated::Tally tally;
    for (long i = 0; i < n; ++i) {
        const generated::OrderFile order = generated::generate(first + uint64_t(i), settings);
        tally.add(order, generated::run(order));
        if ((i + 1) % 1000 == 0)
            std::fprintf(stderr, "%ld orders\n", i + 1);
    }
    std::fputs(tally.figures().toUtf8().constData(), stdout);
    return tally.failedOrders() == 0 ? 0 : 1;
}
