#include "base/stored/ZudParametresQV.h"

#include "admin/sauvegardes/ParametresSauvegardeArchivage.h"
#include "base/parametres/ParametresCompetences.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresIndispoParDefaut.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresLibelleSequence.h"
#include "base/parametres/ParametresNotation.h"
#include "base/parametres/ParametresProprietes.h"
#include "base/parametres/ParametresSite.h"
#include "base/parametres/ParametresStatutProfesseur.h"
#include "base/parametres/ParametresTemps.h"

namespace qv {

TZudDonneeParametresBaseQV::TZudDonneeParametresBaseQV(TRef<IInfosZurUriz> AInfosZurUriz)
    : TZudDonneeParametresBase(std::move(AInfosZurUriz)) {
  SetVersion({7, 0, 0, 0});
}

void TZudParametresBaseQV::Ecrire(IFormatter& AFormateur) {
  EcrireEntete(AFormateur);
  Parametres()->SerialiserRollback(AFormateur);
}

void TZudParametresBaseQV::Lire(IFormatter& AFormateur) {
  LireEntete(AFormateur);
  Parametres()->DeserialiserRollback(AFormateur);
}

void TCustomZudParametresSauvegardeArchivage::Ecrire(IFormatter& AFormateur) {
  EcrireEntete(AFormateur);
  Parametres()->Serialiser(AFormateur);
}

void TCustomZudParametresSauvegardeArchivage::Lire(IFormatter& AFormateur) {
  LireEntete(AFormateur);
  Parametres()->DeserialiserPersistance(AFormateur);
}

#define QV_ZUD_PARAMETRES_QV_NOM(NOM, PARAMETRES, NOM_STOCKE) \
  NOM::NOM(TZurUrizTrans* ABase, PARAMETRES* AParametres) : TParentZud(ABase, NOM_STOCKE, AParametres) {}

QV_ZUD_PARAMETRES_QV_NOM(TZudParametresConfiguration, TParametresConfiguration, "CFG")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresCompetences, TParametresCompetences, "Competences")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresIndispoParDefaut, TParametresIndispoParDefaut, "INDISPO")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresModificationTraduction, TParametresModificationTraduction, "ModifTraduction")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresNotation, TParametresNotation, "Notation")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresProprietes, TParametresProprietes, "PROPRIETES")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresArchivage, TParametresArchivage, "PRMARCHV")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresSauvegarde, TParametresSauvegarde, "PRMSAUV")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresSauvegardeMonoposte, TParametresSauvegardeMonoposte, "PRMSAUVMONO")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresStatutProfesseur, TParametresStatutProfesseur, "STPR")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresTemps, TParametresTemps, "TPS")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresLibelleHeure, TParametresLibelleHeure, "LIBH")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresDemiPension, TParametresDemiPension, "DP")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresLibelleSequence, TParametresLibelleSequence, "LIBS")
QV_ZUD_PARAMETRES_QV_NOM(TZudParametresSite, TParametresSite, "SIT")

}  // namespace qv
