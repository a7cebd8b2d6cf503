/* Format version of the OLI writer: one program-wide number that chooses
 * between the paragraph form of text lines and headings (above 334) and the
 * older one-line table form with drawn headings. */
#ifndef OLIVERSION_H
#define OLIVERSION_H

#ifdef __cplusplus
extern "C" {
#endif

/* Highest version that still gets the older one-line form. */
#define OLI_KVX_VERSION_ALTFORM 334

int OliGetKVXVersion(void);
void OliSetKVXVersion(int v);

#ifdef __cplusplus
}
#endif

#endif
