/* String tools on zero-terminated byte texts (code page 850): trimming,
 * fill-character texts, white-space clean-up, substitution, search, word
 * splitting and the pooled left/right/mid results. */
#ifndef KVXSTRING_H
#define KVXSTRING_H

#ifdef __cplusplus
extern "C" {
#endif

/* Cuts trailing blanks (the blank only) in place; the number cut. */
int strtrimr(char *text);
/* Walks back from the end over zero bytes and line feeds, turning each blank
 * into a zero byte, up to the first other character; its index, -1 when none
 * is left. */
int StrClrEndeBlanks(char *text);

/* Fill-character text: blank <-> 0xFE, line feed <-> 0xFD, carriage return
 * <-> 0xFC, in place, so a text can be one word of a blank-separated file.
 * Both return the length. */
int t_insert_fillchar(char *text);
int t_clear_fillchar(char *text);

/* Every run of white space becomes one blank, in place; the text (null for
 * null). The copy variant gives a new heap text (free) instead. */
char *del_whitespace_string(char *text);
char *del_whitespace_copy(const char *text);

/* Counts the bytes equal to *zeichen into *count. None found: the text itself;
 * else a new heap copy (free) in which each is replaced by replacement. */
char *substitute_zeichen_string(const char *text, const char *zeichen, const char *replacement,
                                int *count);

/* Pads with blanks or cuts to n characters; the buffer holds n + 1 bytes. */
void set_string_constantsize(char *text, int n);

/* Index of the first pattern at or after start, -1 when none, 0 when start
 * lies beyond the text. */
int instr(int start, const char *text, const char *pattern);

/* Number of words separated by white space. */
int str_count_args(const char *text);

/* The words of the text, each a heap copy, in a heap array of *count
 * pointers (the caller frees each word and the array with free); 1, or 0
 * when there is no word or memory runs out (the outputs are then not set). */
int string_split(const char *text, int *count, char ***words);

/* The first / last min(n, length) characters, and the characters from start
 * (at most n, never the text's last one; null when start is no index of the
 * text), in one of eight pool buffers used in turn. */
char *left(const char *text, int n);
char *right(const char *text, int n);
char *mid(const char *text, int start, int n);
/* Releases a pool buffer that its last use had to allocate; other texts are
 * left alone. */
void str_free(char *text);

/* Printed width of a marked-up text, from the graphics library. */
int StringLaengeNetto(const char *text);

#ifdef __cplusplus
}
#endif

#endif
