#include "tests/lessons/Recogniser.h"

#include "lessons/tools/Files.h"
#include "lessons/voice/Phonemes.h"

#include <cmn.h>
#include <feat.h>
#include <jsgf.h>
#include <pocketsphinx.h>

#include <QtEndian>

namespace {

constexpr auto model = "/usr/share/pocketsphinx/model/en-us/en-us";
static_assert(std::is_same_v<mfcc_t, float>, "The mean is kept as floats");

/// The recogniser takes a word as a token of letters, digits and underscores.
QByteArray token(const QString& word)
{
    QByteArray token = "w_";
    for (const QChar letter : word)
        token += letter.isLetterOrNumber() ? letter.toLatin1() : '_';
    return token;
}

} // namespace

Recogniser::Recogniser(const QHash<QString, QStringList>& words, Mean mean)
    : m_decoder(nullptr, ps_free)
{
    QByteArray dictionary;
    for (const auto& [word, phones] : words.asKeyValueRange()) {
        QStringList bare;
        for (const QString& phone : phones)
            bare.append(Phonemes::bare(phone.toLower()) == "ax" ? "AH" : Phonemes::bare(phone).toUpper());
        dictionary += token(word) + ' ' + bare.join(' ').toLatin1() + '\n';
    }
    const QString dictionaryFile = m_folder.filePath("words.dict");
    Files::writeScratch(dictionaryFile, dictionary);
    // The model's own settings. For one held sound, the mean of its spectrum is not taken from the sound,
    // where it would take away the very colour that tells "s" from "sh", but kept at that of the speech the
    // model learnt from, which the model gives as the start of a stream.
    QByteArray settings = Files::read(QString(model) + "/feat.params");
    constexpr auto ownMean = "-cmn batch";
    if (!settings.contains(ownMean))
        qFatal("The recogniser's model no longer takes the mean of each sound");
    if (mean == Mean::OfAllSpeech)
        settings.replace(ownMean, "-cmn live");
    const QString settingsFile = m_folder.filePath("feat.params");
    Files::writeScratch(settingsFile, settings);
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model, "-dict", qPrintable(dictionaryFile),
                    "-featparams", qPrintable(settingsFile), "-logfn", "/dev/null", nullptr);
    m_decoder.reset(ps_init(config));
    cmd_ln_free_r(config);
    if (!m_decoder)
        qFatal("The recogniser cannot start: is pocketsphinx-en-us installed?");
    if (mean == Mean::OfAllSpeech) {
        cmn_t* normaliser = ps_get_feat(m_decoder.get())->cmn_struct;
        m_allSpeech.resize(normaliser->veclen);
        cmn_live_get(normaliser, m_allSpeech.data());
    }
}

Recogniser::~Recogniser() = default;

QString Recogniser::choose(const Audio& sound, const QStringList& words)
{
    QByteArray& grammar = m_grammars[words];
    if (grammar.isEmpty()) {
        grammar = "g" + QByteArray::number(m_grammars.size());
        QByteArrayList tokens;
        for (const QString& word : words)
            tokens.append(token(word));
        const QByteArray jsgf = "#JSGF V1.0; grammar choice; public <choice> = " + tokens.join(" | ") + ";";
        // Built here rather than by ps_set_jsgf_string, which never frees the grammar that it reads. The
        // search keeps its own hold on the choice.
        fsg_model_t* choice = jsgf_read_string(jsgf, ps_get_logmath(m_decoder.get()),
                                               cmd_ln_float32_r(ps_get_config(m_decoder.get()), "-lw"));
        if (!choice || ps_set_fsg(m_decoder.get(), grammar, choice) != 0)
            qFatal("The recogniser does not take the grammar %s", jsgf.constData());
        fsg_model_free(choice);
    }
    ps_set_search(m_decoder.get(), grammar);

    // It listens for the start of speech, so the sound stands in a little silence.
    constexpr double silence = 0.3;
    const QByteArray pcm = Audio().mix(sound, silence).mix({}, sound.seconds() + 2 * silence).toPcm();
    QList<int16> samples(pcm.size() / 2);
    qFromLittleEndian<qint16>(pcm.data(), samples.size(), samples.data());
    // Each sound is a recording of its own. Left to itself the recogniser would keep the noise that it heard
    // in the sounds before, and what it hears would hang on the order in which it is asked.
    ps_start_stream(m_decoder.get());
    // The sound before has moved the mean too.
    if (!m_allSpeech.isEmpty())
        cmn_live_set(ps_get_feat(m_decoder.get())->cmn_struct, m_allSpeech.data());
    ps_start_utt(m_decoder.get());
    ps_process_raw(m_decoder.get(), samples.data(), samples.size(), FALSE, TRUE);
    ps_end_utt(m_decoder.get());
    const char* heard = ps_get_hyp(m_decoder.get(), nullptr);
    for (const QString& word : words) {
        if (heard && token(word) == heard)
            return word;
    }
    return {};
}
