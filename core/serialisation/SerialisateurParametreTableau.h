// Serialisers of arrays: dynamic (std::vector), open (a pointer and the last index, from a
// span) and of fixed size (std::array). Their elements pass one by one through the
// sub-parameter "Elements", with the current index in "Elements.@Indice" for serialisers
// coupled with it.
#pragma once

#include "core/serialisation/InfoServiceInvocable.h"

namespace qv {

// What the frame holds for an open array.
struct TypeTableauOuvert {
  void* PtrValeurs = nullptr;
  int64_t TailleMoinsUn = -1;
};

class TSerialisateurParametreTableau
    : public TAvecInterfaces<TSerialisateurParametre, ISerialisateurAvecSousParametres, IFSSerialisationGeneriqueV1> {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)
  explicit TSerialisateurParametreTableau(bool AAutoLiberation = true);

  void DefinirSerialisateurElements(TRef<ISerialisateurParametre> ASerialisateur);
  TInfoParametreServiceInvocable& Elements() { return FSousParametres[0]; }
  // Distance between two elements in memory; the element serialiser's size by default.
  void DefinirTailleElement(int32_t ATaille) { FTailleElement = ATaille; }
  int32_t TailleElement();

  TConteneurParametre* CreerConteneur(const std::string& ANom) override;
  void LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) override;
  TypeListeInfoParametresServiceInvocable& GetSousParametres() override { return FSousParametres; }

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserGeneriqueV1(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  TConteneurParametre* CreerConteneurAvecSousConteneurs(TConteneurParametre* AConteneur);
  void EcrireElements(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, bool ASurPlace,
                      void* AAdresse, int64_t ANombre);
  void LireElements(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat, bool ASurPlace,
                    void* AAdresse, int64_t ANombre);
  // Refuses a count read from outside that is negative or whose bytes exceed four times
  // the stream's size.
  void VerifierNombreLu(IFormatter& AFormateur, int64_t ANombre);
  ISerialisateurParametre& SerialisateurElements();

private:
  TypeListeInfoParametresServiceInvocable FSousParametres;
  int32_t FTailleElement = -1;
};

// A std::vector<T>: its description (from the type) gives the resizing and the elements.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  TSerialisateurParametreTableauDynamique(const TInfoType& ATypeTableau, TRef<ISerialisateurParametre> AElements);

  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override;
  bool EstTypeGere() override { return true; }
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;

private:
  const TInfoType& Type() const;
  const TInfoType* FTypeTableau = nullptr;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

  TConteneurParametre* CreerConteneur(const std::string& ANom) override;
  void LibererConteneur(TConteneurParametre* AConteneur, bool AFinaliser) override;
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return sizeof(TypeTableauOuvert); }
  int32_t NombreEmplacements() override { return 2; }
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  QV_CLASSE_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  TSerialisateurParametreTableauTailleFixe(int32_t ANombreElements, TRef<ISerialisateurParametre> AElements);

  int32_t NombreElements = 0;
  void CopierValeur(const void* ASource, void* ADestination, bool AFinaliser) override;
  void RazValeur(void* AAdresse, bool AFinaliser) override;
  void EcrireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool ASurPlace) override;
  void LireValeur(TConteneurParametre& AConteneur, IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat,
                  bool ASurPlace) override;
  int32_t GetTaille() override { return NombreElements * TailleElement(); }
  int32_t GetAlignement() override { return SerialisateurElements().GetAlignement(); }
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Decrire(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
};

// The serialiser of a described type (Raw, Flottant, String, Record, arrays); nil for the
// kinds that have none.
TRef<ISerialisateurParametre> SerialisateurDepuisType(const TInfoType& AType);

}  // namespace qv
