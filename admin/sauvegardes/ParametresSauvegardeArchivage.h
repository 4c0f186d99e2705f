// The three small sets that drive a base's automatic archives and backups: the archiving
// settings, the backup settings and those of the single-workstation backups. Each keeps a
// reference to the base's properties and the name of its own subfolder beside the base
// file, the default folder when no folder manager names one.
#pragma once

#include <string>

#include "base/parametres/ParametresDecrits.h"
#include "core/base/vocabulary/Sauvegarde.h"

namespace qv {

class TParametresProprietes;


// P(property, value class, modification index, published key), in the order of storage;
// the options travel and are stored as a number, bit i for option i.
#define QV_PROPRIETES_ARCHIVAGE(P)                                          \
  P(ArchivageActif, VBooleen, 0, "ARCHIVAGEACTIF")                          \
  P(OptionsArchivage, VEnsemble<TypeOptionsArchivage>, 1, "OPTIONSARCHIVAGE") \
  P(HeureArchivage, VDateTime, 2, "HEUREARCHIVAGE")                         \
  P(NombreArchivesMax, VInteger, 3, "NOMBREARCHIVESMAX")                    \
  P(RepertoireArchivage, VString, 4, "REPERTOIREARCHIVAGE")                 \
  P(DateProchainArchivage, VDateTime, 5, "DATEPROCHAINARCHIVAGE")           \
  P(AvecPhoto, VBooleen, 6, "AVECPHOTO")                                    \
  P(AvecDocJoint, VBooleen, 7, "AVECDOCJOINT")                              \
  P(AvecLettreEnvoyee, VBooleen, 8, "AVECLETTREENVOYEE")

#define QV_PROPRIETES_SAUVEGARDE(P)                                         \
  P(SauvegardeActive, VBooleen, 0, "SAUVEGARDEACTIVE")                      \
  P(FrequenceSauvegarde, VInteger, 1, "FREQUENCESAUVEGARDE")                \
  P(RepertoireSauvegarde, VString, 2, "REPERTOIRESAUVEGARDE")               \
  P(CompteurDerniereSauvegarde, VInteger, 3, "COMPTEURDERNIERESAUVEGARDE")  \
  P(DateDerniereSauvegarde, VDateTime, 4, "DATEDERNIERESAUVEGARDE")

struct TypeValeursArchivage {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_ARCHIVAGE)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursArchivage, QV_PROPRIETES_ARCHIVAGE);
struct TypeValeursSauvegarde {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_SAUVEGARDE)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursSauvegarde, QV_PROPRIETES_SAUVEGARDE);

struct IParametresArchivage : IInterface {
  QV_INTERFACE("{0677F5C9-7424-425D-B702-A2887327D8FD}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_ARCHIVAGE)
};
struct IParametresArchivageRW : IParametresArchivage {
  QV_INTERFACE("{4151A8D5-1161-445E-B8D3-3B80EF54CEA9}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_ARCHIVAGE)
};
struct IParametresSauvegarde : IInterface {
  QV_INTERFACE("{A2A3ECE5-BAB0-4BEC-9F35-407060F0B286}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_SAUVEGARDE)
};
struct IParametresSauvegardeRW : IParametresSauvegarde {
  QV_INTERFACE("{96A2C545-A40D-4848-B4D3-F6FD9C55BC23}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_SAUVEGARDE)
};

extern template class TParametresDecrits<TypeValeursArchivage>;
extern template class TParametresDecrits<TypeValeursSauvegarde>;

// The default folder: the base file's folder joined with the subfolder name; empty while
// the set serves no stored base.
std::string RepertoireParDefautSauvegardeArchivage(TParametresBase& AParametres, const std::string& ASousRepertoire);

class TParametresArchivage
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursArchivage>, IParametresArchivage,
                                       IParametresArchivageRW> {
  QV_CLASSE(TParametresArchivage, TParametresBase)
  // Archives may be set up while the published base is in exclusive mode.
  explicit TParametresArchivage(TParametresProprietes* AParametresProprietes)
      : FParametresProprietes(AParametresProprietes) {
    AutoriserModificationEnModeExclusif();
  }

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_ARCHIVAGE)

  // The defaults, written directly: daily at 08:00, 15 archives, the next one today at
  // that hour (tomorrow when ADecalerSiPassee and the hour is past).
  void Reinitialiser(bool ADecalerSiPassee = false);
  std::string RepertoireParDefaut() { return RepertoireParDefautSauvegardeArchivage(*this, FSousRepertoire); }
  const std::string& SousRepertoire() const { return FSousRepertoire; }
  TParametresProprietes* ParametresProprietes() const { return FParametresProprietes; }

private:
  TParametresProprietes* FParametresProprietes;
  const std::string FSousRepertoire = "Archives";
};

// The backup sets differ only by their subfolder.
class TParametresCPSauvegarde
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursSauvegarde>, IParametresSauvegarde,
                                       IParametresSauvegardeRW> {
  QV_CLASSE(TParametresCPSauvegarde, TParametresBase)
  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_SAUVEGARDE)

  // The defaults, written directly: 24 backups a day, none made yet.
  void Reinitialiser();
  std::string RepertoireParDefaut() { return RepertoireParDefautSauvegardeArchivage(*this, FSousRepertoire); }
  const std::string& SousRepertoire() const { return FSousRepertoire; }
  TParametresProprietes* ParametresProprietes() const { return FParametresProprietes; }

protected:
  // Backups may be set up while the published base is in exclusive mode.
  TParametresCPSauvegarde(TParametresProprietes* AParametresProprietes, std::string ASousRepertoire)
      : FParametresProprietes(AParametresProprietes), FSousRepertoire(std::move(ASousRepertoire)) {
    AutoriserModificationEnModeExclusif();
  }

private:
  TParametresProprietes* FParametresProprietes;
  const std::string FSousRepertoire;
};

class TParametresSauvegarde : public TParametresCPSauvegarde {
  QV_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)
  explicit TParametresSauvegarde(TParametresProprietes* AParametresProprietes)
      : TParametresCPSauvegarde(AParametresProprietes, "Sauvegardes") {}
};

class TParametresSauvegardeMonoposte : public TParametresCPSauvegarde {
  QV_CLASSE(TParametresSauvegardeMonoposte, TParametresCPSauvegarde)
  explicit TParametresSauvegardeMonoposte(TParametresProprietes* AParametresProprietes)
      : TParametresCPSauvegarde(AParametresProprietes, "SauvegardesMonoposte") {}
};

}  // namespace qv
