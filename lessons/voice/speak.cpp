// phonics-speak [--recorded] STRETCH TIMING [WORD PUNCTUATION PHONES]...
//
// Says the words, with the voice's own TIMING ("own") or a teacher's ("teacher"), and prints a line "phone
// end word" for each phone (its end in seconds, and the index of its word or -1 for a pause), an empty line,
// and the sound as 16-bit samples at 16 kHz. Empty PHONES leave the pronunciation to the voice. With
// --recorded the sound is that of a voice cut from recordings, which says the same phones at the same times.
//
// It is a program of its own because the voice takes its noise from rand(): only a fresh process says the
// same words with the same samples.

#include <flite/flite.h>
extern "C" {
#include <flite/cst_cg.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

extern "C" cst_voice* register_cmu_us_rms(const char* folder);
extern "C" cst_voice* register_cmu_us_kal16(const char* folder);

namespace {

constexpr int argumentsPerWord = 3;

void addToken(cst_relation* tokens, int index, const char* word, const char* punctuation, const char* phones)
{
    cst_item* token = relation_append(tokens, nullptr);
    item_set_int(token, "index", index);
    item_set_string(token, "name", word);
    item_set_string(token, "whitespace", " ");
    item_set_string(token, "prepunctuation", "");
    item_set_string(token, "punc", punctuation);

    cst_val* list = nullptr;
    std::istringstream stream(phones);
    for (std::string phone; stream >> phone;)
        list = cons_val(string_val(phone.c_str()), list);
    if (list)
        item_set(token, "phones", val_reverse(list));
}

/// A part of a sound whose length a teacher gives a word otherwise than the voice does.
struct Retiming {
    const char* phone;
    bool first; ///< The first of the parts in which the voice says the sound, or else the last.
    float share;
};

// The voice lets "s" die away so slowly that a child hears the gap before a vowel as a "t", and the fade at
// the end of a word as more sounds: "sit" as "stitch", "miss" as "mince". And it closes the mouth for "t" so
// briefly that a child hears "sad" for "set" and "ted" for "tut".
constexpr Retiming teacherTimings[] = {{"s", false, 0.3F}, {"t", true, 2}};

/// Gives the parts of the sounds the lengths that they have in a teacher's words.
void retimeAsATeacher(cst_voice* voice)
{
    const cst_cg_db* voiceDb = val_cg_db(feat_val(voice->features, "cg_db"));
    std::vector<std::pair<const char*, float>> shares;
    for (const char* const* const* states = voiceDb->phone_states; *states; ++states) {
        for (const Retiming& retiming : teacherTimings) {
            if (std::strcmp((*states)[0], retiming.phone) != 0)
                continue;
            const char* const* state = *states + 1;
            while (!retiming.first && state[1])
                ++state;
            shares.emplace_back(*state, retiming.share);
        }
    }
    // The voice's own tables stay as they are: the lengths live in a copy of them, of which only the first
    // model's are read.
    static std::vector<dur_stat> lengths;
    static std::vector<const dur_stat*> pointers;
    static const dur_stat** models[] = {nullptr};
    static cst_cg_db db = *voiceDb;
    for (const dur_stat* const* length = voiceDb->dur_stats[0]; *length; ++length) {
        lengths.push_back(**length);
        for (const auto& [state, share] : shares) {
            if (std::strcmp((*length)->phone, state) == 0) {
                lengths.back().mean *= share;
                lengths.back().stddev *= share;
            }
        }
    }
    for (dur_stat& length : lengths)
        pointers.push_back(&length);
    pointers.push_back(nullptr);
    models[0] = pointers.data();
    db.dur_stats = models;
    feat_set(voice->features, "cg_db", cg_db_val(&db));
}

void printPhones(const cst_utterance* utterance)
{
    for (const cst_item* phone = relation_head(utt_relation(utterance, "Segment")); phone;
         phone = item_next(phone)) {
        const cst_item* token = path_to_item(phone, "R:SylStructure.parent.parent.R:Token.parent");
        std::printf("%s %f %d\n", item_name(phone), item_feat_float(phone, "end"),
                    token ? item_feat_int(token, "index") : -1);
    }
    std::printf("\n");
}

/// An utterance of the voice that holds the words, yet to be said.
cst_utterance* sayWith(cst_voice* voice, char** words, int count)
{
    cst_utterance* utterance = utt_init(new_utterance(), voice);
    cst_relation* tokens = utt_relation_create(utterance, "Token");
    for (int index = 0, at = 0; at < count; ++index, at += argumentsPerWord)
        addToken(tokens, index, words[at], words[at + 1], words[at + 2]);
    return utterance;
}

/// Whether the two say the same phones, pauses included.
bool samePhones(const cst_utterance* one, const cst_utterance* other)
{
    const cst_item* phone = relation_head(utt_relation(one, "Segment"));
    const cst_item* twin = relation_head(utt_relation(other, "Segment"));
    for (; phone && twin; phone = item_next(phone), twin = item_next(twin)) {
        if (std::strcmp(item_name(phone), item_name(twin)) != 0)
            return false;
    }
    return !phone && !twin;
}

/// Says the words at the times of the timed utterance's phones, or null if it cannot.
cst_utterance* sayAtTheTimesOf(const cst_utterance* timed, cst_voice* voice, char** words, int count)
{
    // How the voice says tokens, with the times of its phones taken from the other before its pitch is set.
    static const cst_synth_module untilTheTimes[] = {{"textanalysis_func", default_textanalysis},
                                                     {"pos_tagger_func", default_pos_tagger},
                                                     {"phrasing_func", default_phrasing},
                                                     {"lexical_insertion_func", default_lexical_insertion},
                                                     {"pause_insertion_func", default_pause_insertion},
                                                     {"intonation_func", cart_intonation},
                                                     {"postlex_func", nullptr},
                                                     {"duration_model_func", cart_duration},
                                                     {nullptr, nullptr}};
    static const cst_synth_module fromTheTimes[] = {{"f0_model_func", nullptr},
                                                    {"wave_synth_func", nullptr},
                                                    {"post_synth_hook_func", nullptr},
                                                    {nullptr, nullptr}};
    cst_utterance* utterance = sayWith(voice, words, count);
    if (!apply_synth_method(utterance, untilTheTimes))
        return nullptr;
    // Should it choose other phones, it keeps its own times, and the caller sees that they differ.
    if (samePhones(timed, utterance)) {
        const cst_item* model = relation_head(utt_relation(timed, "Segment"));
        for (cst_item* phone = relation_head(utt_relation(utterance, "Segment")); phone;
             model = item_next(model), phone = item_next(phone))
            item_set_float(phone, "end", item_feat_float(model, "end"));
    }
    return apply_synth_method(utterance, fromTheTimes);
}

} // namespace

int main(int argc, char** argv)
{
    const bool recorded = argc > 1 && std::strcmp(argv[1], "--recorded") == 0;
    const int firstWord = recorded ? 4 : 3;
    if (argc <= firstWord || (argc - firstWord) % argumentsPerWord != 0) {
        std::fputs("Usage: phonics-speak [--recorded] STRETCH own|teacher [WORD PUNCTUATION PHONES]...\n",
                   stderr);
        return EXIT_FAILURE;
    }

    flite_init();
    static cst_voice* const voice = register_cmu_us_rms(nullptr);
    feat_set_float(voice->features, "duration_stretch", std::strtof(argv[firstWord - 2], nullptr));
    if (std::strcmp(argv[firstWord - 1], "teacher") == 0)
        retimeAsATeacher(voice);

    cst_utterance* utterance = sayWith(voice, argv + firstWord, argc - firstWord);
    if (!utt_synth_tokens(utterance))
        return EXIT_FAILURE;
    if (recorded) {
        static cst_voice* const recordings = register_cmu_us_kal16(nullptr);
        cst_utterance* timed = utterance;
        utterance = sayAtTheTimesOf(timed, recordings, argv + firstWord, argc - firstWord);
        delete_utterance(timed);
        if (!utterance)
            return EXIT_FAILURE;
    }

    printPhones(utterance);
    const cst_wave* wave = utt_wave(utterance);
    std::fwrite(wave->samples, sizeof(short), wave->num_samples, stdout);
    delete_utterance(utterance);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
