// Serialisers of records described field by field: each field travels by its own
// serialiser, in field order, with nothing else.
#pragma once

#include "core/serialisation/InfoServiceInvocable.h"

namespace qv {

class TSerialisateurParametreRecord
    : public TAvecInterfaces<TSerialisateurParametre, ISerialisateurAvecSousParametres, IFSSerialisationGeneriqueV1> {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)
  explicit TSerialisateurParametreRecord(bool AAutoLiberation = true) : TAvecInterfaces(AAutoLiberation) {}

  int32_t Taille = 0;
  bool Compacte = false;
  TypeListeInfoParametresServiceInvocable InfoChamps;

  // Appends ANombre field descriptions; the index of the first.
  int32_t CreerInfoChamps(int32_t ANombre) { return InfoChamps.CreerInfoParametres(ANombre); }
  void CalculerOffsets();
  // Infers Compacte from the offsets given by the type description.
  void DetecterCompacite();

  TConteneurParametre* CreerConteneur(const std::string& ANom) override;
  void LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) override;
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return Taille; }
  int32_t GetAlignement() override;
  bool EstTypeGere() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  TypeListeInfoParametresServiceInvocable& GetSousParametres() override { return InfoChamps; }

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  void VerifierChamps() const;
};

}  // namespace qv
