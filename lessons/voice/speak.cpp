// phonics-speak STRETCH HISS_END [WORD PUNCTUATION PHONES]...
//
// Says the words, letting "s" die away in HISS_END times the voice's own time, and prints a line "phone end
// word" for each phone (its end in seconds, and the index of its word or -1 for a pause), an empty line, and
// the sound as 16-bit samples at 16 kHz. Empty PHONES leave the pronunciation to the voice.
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
#include <vector>

extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace {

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

/// Gives the last of the states in which the voice says "s" that share of its length. The voice lets "s" die
/// away so slowly that a child hears the gap before a vowel as a "t": "sit" as "stitch", "sack" as "stamp".
void shortenHissEnd(cst_voice* voice, float share)
{
    const cst_cg_db* voiceDb = val_cg_db(feat_val(voice->features, "cg_db"));
    const char* lastState = nullptr;
    for (const char* const* const* states = voiceDb->phone_states; *states; ++states) {
        if (std::strcmp((*states)[0], "s") == 0) {
            for (const char* const* state = *states + 1; *state; ++state)
                lastState = *state;
        }
    }
    // The voice's own tables stay as they are: the lengths live in a copy of them.
    static std::vector<dur_stat> lengths;
    static std::vector<const dur_stat*> pointers;
    static const dur_stat** models[] = {nullptr};
    static cst_cg_db db = *voiceDb;
    for (const dur_stat* const* length = voiceDb->dur_stats[0]; *length; ++length) {
        lengths.push_back(**length);
        if (lastState && std::strcmp((*length)->phone, lastState) == 0) {
            lengths.back().mean *= share;
            lengths.back().stddev *= share;
        }
    }
    for (dur_stat& length : lengths)
        pointers.push_back(&length);
    pointers.push_back(nullptr);
    models[0] = pointers.data();
    // Only the first model's lengths are read.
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

} // namespace

int main(int argc, char** argv)
{
    constexpr int firstWord = 3;
    constexpr int argumentsPerWord = 3;
    if (argc <= firstWord || (argc - firstWord) % argumentsPerWord != 0) {
        std::fputs("Usage: phonics-speak STRETCH HISS_END [WORD PUNCTUATION PHONES]...\n", stderr);
        return EXIT_FAILURE;
    }

    flite_init();
    static cst_voice* const voice = register_cmu_us_rms(nullptr);
    feat_set_float(voice->features, "duration_stretch", std::strtof(argv[1], nullptr));
    if (const float hissEnd = std::strtof(argv[2], nullptr); hissEnd != 1)
        shortenHissEnd(voice, hissEnd);

    cst_utterance* utterance = utt_init(new_utterance(), voice);
    cst_relation* tokens = utt_relation_create(utterance, "Token");
    for (int index = 0, at = firstWord; at < argc; ++index, at += argumentsPerWord)
        addToken(tokens, index, argv[at], argv[at + 1], argv[at + 2]);
    if (!utt_synth_tokens(utterance))
        return EXIT_FAILURE;

    printPhones(utterance);
    const cst_wave* wave = utt_wave(utterance);
    std::fwrite(wave->samples, sizeof(short), wave->num_samples, stdout);
    delete_utterance(utterance);
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
