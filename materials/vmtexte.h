/* Display texts of the fastener type codes: the name in its specific or
   general form (code page 850, and an ISO 8859-1 twin for the Qt forms) and
   the approval that follows a screw's name in the document. */
#ifndef MATERIALS_VMTEXTE_H
#define MATERIALS_VMTEXTE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Form 0 the specific name ("Schraube 2B"), any other the general one
   ("Holzschraube"). Every code -2 .. 46 and form has a text of its own that no
   later call changes, so callers may keep the pointers; other codes give
   "nicht definiert". */
char *Give_Verbindungsmittel_NameString(int typ, int form);
/* The same wording in ISO 8859-1. */
char *Give_Verbindungsmittel_NameString_Qt(int typ, int form);
/* ", ABZ-9.1-449" and the like for the approved screws under the rule set now
   active (one text, overwritten by each call); the empty text for the rest. */
char *Give_Verbindungsmittel_ZulassungString(int typ);

#ifdef __cplusplus
}
#endif

#endif
