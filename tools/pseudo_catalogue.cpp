// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pseudo-language's catalogue from a real one: every text made
// 40% longer and wrapped in brackets, its places (%1, %n) and line breaks
// kept, so a screenshot in it (LANGUAGE=pseudo) shows where a longer
// translation would be cut and what is put together from pieces.
//   pseudo_catalogue CATALOGUE.ts PSEUDO.ts
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <iostream>

namespace {

QString pseudo(const QString& source) {
    // The cast rounds down: 10 characters get 4 dots, while 2 get none and only the brackets.
    const auto padding = static_cast<int>(source.size() * 0.4);
    return "[" + source + QString(padding, QChar(0x00B7)) + "]";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pseudo_catalogue CATALOGUE.ts PSEUDO.ts\n";
        return 2;
    }
    QFile in(argv[1]), out(argv[2]);
    // The input is opened first and || stops at a failure, so a missing catalogue doesn't empty an
    // existing output file.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::cerr << "pseudo_catalogue: cannot open " << argv[1] << " or " << argv[2] << '\n';
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD("<!DOCTYPE TS>");
    writer.writeStartElement("TS");
    writer.writeAttribute("version", "2.1");
    // The language decides how many plural forms Qt expects: English has two, matching the two
    // numerusform elements written below.
    writer.writeAttribute("language", "en");
    // Both variables carry over from one element to a later one: a message's source must be read
    // before its translation, which is built from them.
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            // Only these two are closed here, because the other copied elements are written whole
            // in one step; writeEndDocument closes TS. Elements without a branch below, such as
            // location, are dropped.
            if (reader.isEndElement() && (reader.name() == u"context" || reader.name() == u"message"))
                writer.writeEndElement();
            continue;
        }
        if (reader.name() == u"context") {
            writer.writeStartElement("context");
        } else if (reader.name() == u"name") {
            writer.writeTextElement("name", reader.readElementText());
        } else if (reader.name() == u"message") {
            writer.writeStartElement("message");
            numerus = reader.attributes().value("numerus") == u"yes";
            if (numerus) writer.writeAttribute("numerus", "yes");
        } else if (reader.name() == u"source") {
            source = reader.readElementText();
            writer.writeTextElement("source", source);
        } else if (reader.name() == u"comment") {
            writer.writeTextElement("comment", reader.readElementText());
        } else if (reader.name() == u"translation") {
            // The real translation is passed over with any numerusform inside it, and its
            // attributes aren't copied, so an unfinished mark doesn't reach the output.
            reader.skipCurrentElement();
            writer.writeStartElement("translation");
            if (numerus) {
                writer.writeTextElement("numerusform", pseudo(source));
                writer.writeTextElement("numerusform", pseudo(source));
            } else {
                writer.writeCharacters(pseudo(source));
            }
            writer.writeEndElement();
        }
    }
    writer.writeEndDocument();
    // Malformed XML also makes atEnd true, so the loop ends normally and only this check tells it
    // from a full read; what was written by then stays in the output file.
    if (reader.hasError()) {
        std::cerr << "pseudo_catalogue: " << argv[1] << ": " << reader.errorString().toStdString() << '\n';
        return 1;
    }
    return 0;
}
